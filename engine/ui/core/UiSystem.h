#pragma once
// The UI's per-frame work and its queries. Once installed (the first canvas or graphic does it)
// it lays the canvases out each frame after the Update phase and before drawing, and answers what is drawn in
// which order and what lies under a screen point.
//
// Installing also hooks the UI into the frame: the canvases draw in the render pipeline's canvas
// pass (after the world), presses reach the event system before the world's colliders, and
// typed text, keys and the wheel reach it from the program loop.
//
// Order, bottom to top: canvases by sorting order (a nested canvas with override sorting counts
// as a canvas of its own; equal orders keep the order they were found in), then within a canvas
// depth first in hierarchy order, so later siblings and children are on top. Hit-testing walks
// the same order from the top. Disabled canvases, inactive objects and disabled graphics are
// skipped with everything beneath them (graphics: only themselves); a RectMask clips both the
// drawing and the presses of what lies beneath it.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class UiPainter;

class UiSystem {
public:
    struct DrawItem {
        Graphic* Target = nullptr;
        const Canvas* SortingCanvas = nullptr;
        Affine2D WorldToScreen;   // of its root canvas
        std::optional<Rect> Clip; // screen rectangle, when a mask above clips it
        bool Raycastable = true;  // false beneath a disabled GraphicRaycaster
    };

    // Registers the frame systems once per process; later calls do nothing.
    static void Install();

    // Places root canvases on the screen, fits content sizes and arranges layout groups (parents
    // before children), then writes every rectangle's position. Runs each frame; call it after
    // building a screen to read positions at once.
    static void LayoutNow();

    static std::vector<DrawItem> DrawList();
    // Every graphic under the point that catches presses, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    static Graphic* Raycast(Vector2 screenPoint);

    // Draws every canvas, bottom to top.
    static void Draw(UiPainter& painter);

    // Where the UI stands among the input module's pointer layers (first).
    static constexpr int UiPointerLayerOrder = 0;
};

} // namespace Engine
