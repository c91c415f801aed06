/*
 * Finds which canvas decides scale, camera and drawing order for a given canvas, and fits a root
 * canvas over the screen. Scale and camera are taken from the topmost canvas, while sorting stops
 * at the nearest one that overrides it. PlaceOnScreen combines these answers and writes the result
 * into both the Transform and the RectTransform, so the two agree.
 */
#include "engine/ui/core/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Screen.h"
#include "engine/ui/core/UiSystem.h"

namespace Engine {

void Canvas::Awake() {
    UiSystem::Install();
    // Must come before PlaceOnScreen, which returns early without a RectTransform.
    if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
    if (IsRootCanvas()) PlaceOnScreen();
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Doesn't stop at the first canvas found: later hits replace earlier ones, so the topmost wins
    // even with plain objects in between.
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

const Canvas* Canvas::SortingCanvas() const {
    const Canvas* c = this;
    while (!c->_overrideSorting) {
        // The search starts at the parent, since starting at the canvas's own object could find
        // the same canvas again.
        GameObject* parent = c->GetGameObject().Parent();
        Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        if (!above) break;
        c = above;
    }
    return c;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(Screen::Size()) : 1.f;
}

Vector2 Canvas::CanvasSize() const {
    float scale = ScaleFactor();
    return Screen::Size() / scale;
}

Camera* Canvas::WorldCamera() const {
    if (Camera* camera = _camera.Get()) return camera;
    return Camera::Main();
}

// The root's mode decides, so a mode set on a nested canvas has no effect here. With no camera to
// be found, a camera canvas is laid out like an overlay.
bool Canvas::UsesCamera() const {
    const Canvas* root = RootCanvas();
    return root->_renderMode == RenderMode::ScreenSpaceCamera && root->WorldCamera();
}

Affine2D Canvas::ScreenToWorld() const {
    const Canvas* root = RootCanvas();
    if (!UsesCamera()) return {};
    Camera* camera = root->WorldCamera();
    float ppu = camera->PixelsPerUnit();
    if (ppu <= 0) return {};
    // The camera looks straight down z and does not turn: a scale and a shift.
    Vector3 eye = camera->GetTransform().Position();
    Vector2 screen = Screen::Size();
    Affine2D map;
    // At 100 pixels per unit, a 1920 by 1080 screen and the eye at 0, 0, the shift is -9.6, -5.4,
    // so the centre pixel 960, 540 maps to 0, 0.
    map.a = map.d = 1 / ppu;
    map.tx = eye.x - screen.x / 2 / ppu;
    map.ty = eye.y - screen.y / 2 / ppu;
    return map;
}

void Canvas::PlaceOnScreen() {
    if (!IsRootCanvas()) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    float scale = ScaleFactor();
    Vector2 screen = Screen::Size();
    rect->_anchorMin = {0, 0};
    rect->_anchorMax = {0, 0};
    rect->_pivot = {0.5f, 0.5f};
    // Size times scale gives the screen back: 1920 by 1080 at scale 2 is stored as 960 by 540.
    rect->_sizeDelta = screen / scale;
    Transform& transform = GetTransform();
    Vector3 position{screen.x / 2, screen.y / 2, transform.LocalPosition().z};
    float worldScale = scale;
    if (UsesCamera()) {
        Affine2D toWorld = ScreenToWorld();
        Camera* camera = WorldCamera();
        position = toWorld.Apply(position);
        position.z = camera->GetTransform().Position().z + _planeDistance;
        worldScale = scale * toWorld.a;
    }
    // A root canvas is placed in world terms whatever its holder object is.
    transform.SetPosition(position);
    GameObject* holder = GetGameObject().Parent();
    Vector3 holderScale = holder ? holder->GetTransform().LossyScale() : Vector3{1, 1, 1};
    // Divides the holder's scale out so that it doesn't enlarge the canvas: a wanted 0.02 under a
    // holder scaled by 2 is stored as 0.01. A zero scale counts as 1 to avoid dividing by zero.
    transform.SetLocalScale({worldScale / (holderScale.x != 0 ? holderScale.x : 1),
                             worldScale / (holderScale.y != 0 ? holderScale.y : 1), 1});
    transform.SetRotationZ(0);
    // Read back only now, because SetPosition took a world position and the rectangle needs the
    // local one.
    Vector3 local = transform.LocalPosition();
    rect->_anchoredPosition = local.XY();
    rect->_written = local.XY();
    rect->_hasWritten = true;
}

} // namespace Engine
