#pragma once
// An orthographic camera looking down +z from its object's position. OrthographicSize is half the
// visible height in world units; the visible width follows the screen's aspect. Screen points are
// in screen pixels with (0, 0) at the bottom-left corner (as pointer positions are); their z is
// the distance in front of the camera.
//
// Only what lies between the near and the far clip plane in front of the camera is drawn or hit
// by the pointer: a camera moved to z = 1 no longer sees a board at z = 0.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
public:
    static constexpr float DefaultOrthographicSize = 5.f;

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Screen width over height.
    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // Cameras draw in rising depth; a later one draws over an earlier one.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    void SetClipPlanes(float nearPlane, float farPlane) { _near = nearPlane, _far = farPlane; }
    // Whether a world z lies between the clip planes.
    bool InClipRange(float worldZ) const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The first enabled camera on an active object, by creation; nullptr when there is none.
    static Camera* Main();
    // Enabled cameras in drawing order (depth, then creation).
    static std::vector<Camera*> AllCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = DefaultOrthographicSize;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    float _depth = 0;
    float _near = 0.3f;
    float _far = 1000.f;
};

} // namespace Engine
