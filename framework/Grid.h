#pragma once
// The geometry of a rectangular field of cells centred on a world point, and the same field with
// one value per cell. Rows are counted from the top, so row numbers grow downwards on screen.
//
//   Grid<>     geometry only: cell to world position and back, bounds, validity
//   Grid<T>    geometry plus a Column x Row array of T
#include "engine/core/Math.h"
#include "framework/Coord.h"

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Vesk {

template <class T = void> class Grid;

template <> class Grid<void> {
public:
    Grid(int32_t column, int32_t row, Engine::Vector2 origin, float horizontalUnit = 1,
         float verticalUnit = 1);
    virtual ~Grid() = default;

    int32_t Column() const { return _column; }
    int32_t Row() const { return _row; }
    float VerticalUnit() const { return _verticalUnit; }
    float HorizontalUnit() const { return _horizontalUnit; }
    float Left() const { return _left; } // x of column 0 relative to Origin
    float Top() const { return _top; }   // y of row 0 relative to Origin
    Engine::Vector2 Origin() const { return _origin; }

    Engine::Vector2 GetPosition(Coord coord) const;
    // The nearest cell, halves going to the even number; may lie outside the field (see IsValid).
    Coord GetCoord(Engine::Vector3 position) const;

    virtual Engine::Bounds GetBounds() const;
    virtual bool IsValid(Coord coord) const;

private:
    int32_t _column;
    int32_t _row;
    float _verticalUnit;
    float _horizontalUnit;
    float _left;
    float _top;
    Engine::Vector2 _origin;
};

template <class T> class Grid : public Grid<void> {
    // std::vector<bool> hands out proxies, not references; use a byte or an int per cell.
    static_assert(!std::is_same_v<T, bool>, "Grid<bool> is not supported");

public:
    Grid(int32_t column, int32_t row, const T& defaultValue, Engine::Vector2 origin, float horizontalUnit = 1,
         float verticalUnit = 1)
        : Grid<void>(column, row, origin, horizontalUnit, verticalUnit),
          _cells(column > 0 && row > 0 ? static_cast<size_t>(column) * static_cast<size_t>(row) : 0,
                 defaultValue) {}

    // Callers pass only cells inside the field; anything else is a programming error and throws
    // std::out_of_range rather than touching memory outside the array.
    T& operator()(int32_t x, int32_t y) { return _cells[Index(x, y)]; }
    const T& operator()(int32_t x, int32_t y) const { return _cells[Index(x, y)]; }
    const T& GetValue(Coord coord) const { return _cells[Index(coord.x, coord.y)]; }
    void SetValue(Coord coord, const T& value) { _cells[Index(coord.x, coord.y)] = value; }

private:
    size_t Index(int32_t x, int32_t y) const {
        if (x < 0 || y < 0 || x >= Column() || y >= Row()) throw std::out_of_range("Cell outside the grid.");
        return static_cast<size_t>(x) * static_cast<size_t>(Row()) + static_cast<size_t>(y);
    }

    std::vector<T> _cells; // [column, row], column-major
};

} // namespace Vesk
