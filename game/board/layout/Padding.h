#pragma once
// Margins around the framed board, in world units at the default camera size.

namespace Vesk::Quillo {

struct Padding {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    constexpr Padding() = default;
    constexpr Padding(float top_, float right_, float bottom_, float left_)
        : top(top_), right(right_), bottom(bottom_), left(left_) {}
    constexpr bool operator==(const Padding&) const = default;
};

} // namespace Vesk::Quillo
