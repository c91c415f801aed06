/*
 * Answers size queries from one optional override, falling back to the display's dimensions when
 * none is set, so setting or clearing it shows in the very next query.
 */
#include "engine/ui/core/Screen.h"

#include "engine/core/World.h"
#include "engine/render/Display.h"

#include <optional>

namespace Engine {

namespace {
std::optional<Vector2>& Fixed() {
    static std::optional<Vector2> fixed;
    // Initialised on the first call only, so the reset hook is registered once however often the
    // size is read.
    static bool hooked = [] {
        World::AddResetHook([] { fixed.reset(); });
        return true;
    }();
    (void)hooked;
    return fixed;
}

Vector2 CurrentSize() {
    if (auto& fixed = Fixed()) return *fixed;
    return {static_cast<float>(Display::ScreenWidth()), static_cast<float>(Display::ScreenHeight())};
}
} // namespace

int Screen::Width() {
    return static_cast<int>(CurrentSize().x);
}
int Screen::Height() {
    return static_cast<int>(CurrentSize().y);
}

Rect Screen::SafeArea() {
    Vector2 size = CurrentSize();
    return {0, 0, size.x, size.y};
}

void Screen::SetSize(int width, int height) {
    // Zero and negative sides become 1, so a fixed size is never empty.
    Fixed() = Vector2(static_cast<float>(width > 0 ? width : 1), static_cast<float>(height > 0 ? height : 1));
}

void Screen::ClearSize() {
    Fixed().reset();
}

} // namespace Engine
