#include "game/board/layout/LayoutSettings.h"

namespace Vesk::Quillo {

float LayoutSettings::_aspect = 0;
float LayoutSettings::_orthographicSize = LayoutSettings::DEFAULT_ORTHOGRAPHIC_SIZE;
int32_t LayoutSettings::_row = 0;
int32_t LayoutSettings::_column = 0;
Padding LayoutSettings::_padding;
Engine::Vector2 LayoutSettings::_origin;

LayoutFraming LayoutSettings::Frame(int32_t row, int32_t column, float aspect,
                                    const Quillo::Padding& padding) {
    constexpr float defaultSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    const auto rows = static_cast<float>(row);
    const auto columns = static_cast<float>(column);

    // Fit the width first. The side margins are world units, whatever the camera's size.
    float size = (columns + padding.left + padding.right) / (2 * aspect);

    // The top and bottom margins are world units at the default size and grow with the camera. When
    // the rows do not fit between them, fit the height instead: the rows then fill exactly the visible
    // height between the scaled margins. Halves of rows count, so an odd row count fits too.
    const float verticalMargins = padding.top + padding.bottom;
    float scale = size / defaultSize;
    if (2 * size - scale * verticalMargins < rows) {
        size = defaultSize * (rows / 2) / ((2 * defaultSize - verticalMargins) / 2);
        scale = size / defaultSize;
    }

    // The board's centre moves away from the larger margin.
    const Engine::Vector2 origin((padding.left - padding.right) / 2,
                                 (scale * padding.bottom - scale * padding.top) / 2);
    return {size, origin};
}

LayoutFraming LayoutSettings::Frame(const GridAttribute& shape, int32_t previewRows, float aspect,
                                    const Quillo::Padding& padding) {
    return Frame(shape.Row() + previewRows, shape.Column(), aspect, padding);
}

void LayoutSettings::Initialize(int32_t row, int32_t column, float aspect, const Quillo::Padding& padding) {
    const LayoutFraming framing = Frame(row, column, aspect, padding);
    _aspect = aspect;
    _padding = padding;
    _row = row;
    _column = column;
    _orthographicSize = framing.OrthographicSize;
    _origin = framing.Origin;
}

void LayoutSettings::ResetForTests() {
    _aspect = 0;
    _orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    _row = 0;
    _column = 0;
    _padding = Quillo::Padding();
    _origin = Engine::Vector2();
}

} // namespace Vesk::Quillo
