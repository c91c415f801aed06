#include "framework/Grid.h"

#include <cmath>
#include <limits>

namespace Vesk {

namespace {

// Nearest integer in single precision, a value exactly halfway going to the even neighbour. Not
// std::round, which sends halves away from zero: a tile resting on a cell border must land on the
// same cell on every path that derives it.
int32_t RoundHalfToEven(float value) {
    if (std::isnan(value)) return std::numeric_limits<int32_t>::min();
    const float floor = std::floor(value);
    const float fraction = value - floor;
    float rounded = floor;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(floor, 2.0f) != 0.0f)) rounded = floor + 1.0f;
    // Far outside the field there is no cell to name; saturate instead of overflowing the cast.
    if (rounded >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (rounded < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

} // namespace

Grid<void>::Grid(int32_t column, int32_t row, Engine::Vector2 origin, float horizontalUnit,
                 float verticalUnit)
    : _column(column), _row(row), _verticalUnit(verticalUnit), _horizontalUnit(horizontalUnit),
      // Centred on the origin: with units of 1 this is -(Column - 1) / 2 and (Row - 1) / 2. Other units
      // scale the offsets so that the field stays centred and GetCoord still inverts GetPosition.
      _left(-(static_cast<float>(column) - 1) / 2 * horizontalUnit),
      _top((static_cast<float>(row) - 1) / 2 * verticalUnit), _origin(origin) {}

Engine::Vector2 Grid<void>::GetPosition(Coord coord) const {
    return Engine::Vector2(_left + _horizontalUnit * static_cast<float>(coord.x),
                           _top - _verticalUnit * static_cast<float>(coord.y)) +
           _origin;
}

Coord Grid<void>::GetCoord(Engine::Vector3 position) const {
    const Engine::Vector2 local = position.XY() - _origin;
    return Coord(RoundHalfToEven((local.x - _left) / _horizontalUnit),
                 RoundHalfToEven((_top - local.y) / _verticalUnit));
}

Engine::Bounds Grid<void>::GetBounds() const {
    // Always the field's own size: the width and height of Column x Row cells around the origin.
    return Engine::Bounds(Engine::Vector3(_origin.x, _origin.y, 0),
                          Engine::Vector3(static_cast<float>(_column) * _horizontalUnit,
                                          static_cast<float>(_row) * _verticalUnit, 0));
}

bool Grid<void>::IsValid(Coord coord) const {
    return coord.x >= 0 && coord.x < _column && coord.y >= 0 && coord.y < _row;
}

} // namespace Vesk
