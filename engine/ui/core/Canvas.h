#pragma once
// A surface that UI graphics draw on. A root canvas (no canvas above it) covers the whole screen
// and draws over the world; a nested canvas draws with its parent unless it overrides sorting,
// in which case it draws (and takes presses) by its own sorting order among the root canvases.
// Higher orders are on top; within one canvas later siblings are on top of earlier ones.
// A disabled canvas neither draws nor takes presses, and neither does anything beneath it.
//
// A root canvas lies over the screen in one of two ways. ScreenSpaceOverlay: its world space is
// the screen in pixels. ScreenSpaceCamera: it stands in the world in front of its camera, sized
// to fill the camera's view, so its widgets have world positions that world objects share (a
// tile flies to the HUD's counter, a glow sits on a button). Either way it draws over the world.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine {

class RectTransform;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    // The camera a ScreenSpaceCamera canvas stands before (the main camera when none is set).
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera) { _camera = Ref<Camera>(camera); }
    // How far in front of the camera the canvas stands, in world units.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    // Maps between screen pixels (y up) and this canvas's world space; identity for an overlay.
    Affine2D ScreenToWorld() const;
    Affine2D WorldToScreen() const { return ScreenToWorld().Inverse(); }

    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int value) { _sortingOrder = value; }

    // No canvas on any ancestor.
    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The canvas whose order this one draws by: itself when root or overriding, else its parent's.
    const Canvas* SortingCanvas() const;
    int EffectiveSortingOrder() const { return SortingCanvas()->_sortingOrder; }

    // Screen pixels per canvas unit (from the root's CanvasScaler; 1 without one).
    float ScaleFactor() const;
    // The root canvas's size in canvas units: the screen divided by the scale factor.
    Vector2 CanvasSize() const;

    // Lays a root canvas over the screen: its Transform sits at the screen's centre (in pixels,
    // or in front of the camera), scaled by the scale factor. Done by the UI's layout pass;
    // nested canvases do nothing.
    void PlaceOnScreen();

protected:
    void Awake() override;

private:
    bool UsesCamera() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _camera;
    float _planeDistance = 10;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
};

} // namespace Engine
