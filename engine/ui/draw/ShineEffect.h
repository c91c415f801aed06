#pragma once
// A diagonal band of light that sweeps across the image on the same object, drawn over it and
// only where the image is (it follows the sprite's shape). Play starts the sweeps, repeated
// after LoopDelay while Loop is on; Stop ends them at once. It runs on real time, so a shine on
// a paused screen keeps moving.
#include "engine/core/Component.h"
#include "engine/ui/draw/UiMesh.h"

#include <vector>

namespace Engine {

class ShineEffect : public Component {
public:
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Whether the band is over the image now (playing, and not in the pause between sweeps).
    bool IsShowing() const;
    // Where the band is, 0 before it enters to 1 after it has left.
    float Location() const;

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds > 0 ? seconds : 0.01f; }
    float LoopDelay() const { return _loopDelay; }
    void SetLoopDelay(float seconds) { _loopDelay = seconds < 0 ? 0 : seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }
    // Band width as a share of the distance it travels across the image.
    float Width() const { return _width; }
    void SetWidth(float share) { _width = Clamp01(share); }
    // Degrees from the x axis of the direction the band moves in.
    float Angle() const { return _angle; }
    void SetAngle(float degrees) { _angle = degrees; }
    float Brightness() const { return _brightness; }
    void SetBrightness(float value) { _brightness = Clamp01(value); }

    // The band over the given polygons of an image covering `rect`, white with a soft profile.
    std::vector<UiPolygon> Band(const std::vector<UiPolygon>& polygons, const Rect& rect) const;

protected:
    void Update() override;

private:
    bool _playing = false;
    float _elapsed = 0;
    float _duration = 1.f;
    float _loopDelay = 1.5f;
    bool _loop = true;
    float _width = 0.2f;
    float _angle = 30.f;
    float _brightness = 0.35f;
};

} // namespace Engine
