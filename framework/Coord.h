#pragma once
// A board cell: x is the column from the left, y the row from the top, both from 0.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Vesk {

struct Coord {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Coord() = default;
    constexpr Coord(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    static const Coord zero;
    static const Coord one;
    static const Coord up;
    static const Coord down;
    static const Coord left;
    static const Coord right;
    static const Coord Default; // no cell

    // Both wrap at 32 bits like the rest of the game's integer arithmetic.
    constexpr Coord operator+(Coord other) const {
        return {Wrap(U(x) + U(other.x)), Wrap(U(y) + U(other.y))};
    }
    constexpr Coord operator*(int32_t factor) const {
        return {Wrap(U(x) * U(factor)), Wrap(U(y) * U(factor))};
    }
    constexpr bool operator==(const Coord&) const = default;

    static float Distance(Coord a, Coord b);

    // "Coord = X: {0}, Y: {1}"
    std::string ToString() const;

private:
    static constexpr uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }
    static constexpr int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
};

inline constexpr Coord Coord::zero{0, 0};
inline constexpr Coord Coord::one{1, 1};
inline constexpr Coord Coord::up{0, 1};
inline constexpr Coord Coord::down{0, -1};
inline constexpr Coord Coord::left{-1, 0};
inline constexpr Coord Coord::right{1, 0};
inline constexpr Coord Coord::Default{-1, -1};

// Saved boards and item records write a cell as {"x": .., "y": ..}; the named values are not written.
void to_json(nlohmann::json& json, const Coord& coord);
void to_json(nlohmann::ordered_json& json, const Coord& coord);
void from_json(const nlohmann::json& json, Coord& coord);
void from_json(const nlohmann::ordered_json& json, Coord& coord);

} // namespace Vesk

template <> struct std::hash<Vesk::Coord> {
    size_t operator()(const Vesk::Coord& coord) const noexcept {
        const uint64_t packed =
            (static_cast<uint64_t>(static_cast<uint32_t>(coord.x)) << 32) | static_cast<uint32_t>(coord.y);
        return std::hash<uint64_t>{}(packed);
    }
};
