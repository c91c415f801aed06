#pragma once
// The cell mask of one board shape, carried by each member of the game's shape enum. Read row by
// row from the top-left cell: index i is cell (i mod Column, i div Column); 1 is playable, 0 a hole.
//
// Shape tables are constexpr, so a shaped mask views an array of static storage instead of owning
// a copy; a full rectangle needs no array at all.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Vesk {

class GridAttribute {
public:
    // A shaped mask: Row is the array's length divided by column (whole rows only).
    constexpr GridAttribute(std::span<const int32_t> array, int32_t column)
        : _array(array), _column(column), _row(static_cast<int32_t>(array.size()) / CheckedColumn(column)),
          _full(false) {}

    // A full rectangle: row x column cells, all playable.
    constexpr GridAttribute(int32_t row, int32_t column) : _column(column), _row(row), _full(true) {}

    constexpr int32_t Column() const { return _column; }
    constexpr int32_t Row() const { return _row; }

    // The number of entries in the mask and the entry at an index (0 for one past the end).
    constexpr int32_t Count() const {
        return _full ? (_row > 0 && _column > 0 ? _row * _column : 0) : static_cast<int32_t>(_array.size());
    }
    constexpr int32_t At(int32_t index) const {
        if (index < 0 || index >= Count()) return 0;
        return _full ? 1 : _array[static_cast<size_t>(index)];
    }

    std::vector<int32_t> Array() const;

private:
    static constexpr int32_t CheckedColumn(int32_t column) {
        if (column <= 0)
            throw std::invalid_argument("GridAttribute has to be given a positive column count.");
        return column;
    }

    std::span<const int32_t> _array;
    int32_t _column;
    int32_t _row;
    bool _full;
};

inline std::vector<int32_t> GridAttribute::Array() const {
    std::vector<int32_t> cells(static_cast<size_t>(Count()));
    for (int32_t i = 0; i < Count(); ++i)
        cells[static_cast<size_t>(i)] = At(i);
    return cells;
}

} // namespace Vesk
