#pragma once
// The camera framing of the board: the orthographic size that shows the board's columns and rows
// (shape rows plus preview rows) between the margins, and the board's centre in the world. The
// camera itself stays centred on the world origin; the board is placed at Origin.
#include "engine/core/Math.h"
#include "framework/GridAttribute.h"
#include "game/board/layout/Padding.h"

#include <cstdint>

namespace Vesk::Quillo {

struct LayoutFraming {
    float OrthographicSize = 0; // half the visible height in world units
    Engine::Vector2 Origin;     // the board's centre
};

class LayoutSettings {
public:
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5;

    // The framing alone, with no state touched. aspect is the screen's width / height.
    static LayoutFraming Frame(int32_t row, int32_t column, float aspect, const Quillo::Padding& padding);
    // A shape with the given number of preview rows below it.
    static LayoutFraming Frame(const GridAttribute& shape, int32_t previewRows, float aspect,
                               const Quillo::Padding& padding);

    // Frames and replaces the whole process-wide state with the result.
    static void Initialize(int32_t row, int32_t column, float aspect, const Quillo::Padding& padding);

    static float Aspect() { return _aspect; }
    static float OrthographicSize() { return _orthographicSize; }
    static int32_t Row() { return _row; }
    static int32_t Column() { return _column; }
    static const Quillo::Padding& Padding() { return _padding; }
    static Engine::Vector2 Origin() { return _origin; }

    // Back to the start-up state (size 5, nothing framed); for tests only.
    static void ResetForTests();

private:
    static float _aspect;
    static float _orthographicSize;
    static int32_t _row;
    static int32_t _column;
    static Quillo::Padding _padding;
    static Engine::Vector2 _origin;
};

} // namespace Vesk::Quillo
