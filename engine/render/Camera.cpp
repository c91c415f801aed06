/*
 * Maps between screen pixels and world units for an orthographic view and keeps the list of
 * enabled cameras. Both conversions measure from the centre of the screen, which sits at the
 * camera's x and y, and carry z as distance from the camera. OnEnable and OnDisable maintain the
 * shared list that Main and AllCameras read.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"

#include <algorithm>

namespace Engine {

namespace {
// Enabled cameras by creation, so Main is the first of them.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}
int Camera::PixelWidth() const {
    return Display::ScreenWidth();
}
int Camera::PixelHeight() const {
    return Display::ScreenHeight();
}
float Camera::PixelsPerUnit() const {
    // _orthographicSize is half the view's height: size 5 on 1000 pixels gives 1000 / 10 = 100. At
    // 0 or less, WorldToScreenPoint puts every point at the screen's centre.
    return _orthographicSize > 0 ? PixelHeight() / (2.f * _orthographicSize) : 0.f;
}

bool Camera::InClipRange(float worldZ) const {
    float distance = worldZ - GetTransform().Position().z;
    return distance >= _near && distance <= _far;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 eye = GetTransform().Position();
    float unitsPerPixel = 2.f * _orthographicSize / PixelHeight();
    return {eye.x + (screen.x - PixelWidth() * 0.5f) * unitsPerPixel,
            eye.y + (screen.y - PixelHeight() * 0.5f) * unitsPerPixel, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 eye = GetTransform().Position();
    float ppu = PixelsPerUnit();
    return {PixelWidth() * 0.5f + (world.x - eye.x) * ppu, PixelHeight() * 0.5f + (world.y - eye.y) * ppu,
            world.z - eye.z};
}

Camera* Camera::Main() {
    auto& cameras = EnabledCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out = EnabledCameras();
    // The sort is stable, so cameras of equal depth stay in creation order.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->_depth < b->_depth; });
    return out;
}

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    // Inserting by id puts a re-enabled camera back in its old place: 5 goes between 3 and 9.
    auto at = std::lower_bound(cameras.begin(), cameras.end(), this,
                               [](Camera* a, Camera* b) { return a->InstanceId() < b->InstanceId(); });
    cameras.insert(at, this);
}

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

} // namespace Engine
