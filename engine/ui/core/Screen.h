#pragma once
// The size of the game's screen in pixels and the part of it that is safe from notches and
// rounded corners. On the desktop the safe area is the whole screen. The size is the open
// display's frame (its default portrait size without one); tests may fix another.
#include "engine/core/Math.h"

namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // In pixels, origin at the lower-left corner like every UI rectangle.
    static Rect SafeArea();

    // A fixed size in place of the display's (logic tests without a display). World::Reset
    // clears it.
    static void SetSize(int width, int height);
    static void ClearSize();
};

} // namespace Engine
