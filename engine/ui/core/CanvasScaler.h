#pragma once
// Sizes a root canvas's units to the screen. With ScaleWithScreenSize the layout is authored
// for ReferenceResolution and scaled so that the screen's width (Match 0), height (Match 1) or a
// geometric blend of the two fits it; with ConstantPixelSize one unit is ScaleFactor pixels.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode) { _mode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 value) { _referenceResolution = value; }
    float Match() const { return _match; }
    void SetMatch(float value) { _match = Clamp01(value); }
    float ConstantScaleFactor() const { return _constantScaleFactor; }
    void SetConstantScaleFactor(float value) { _constantScaleFactor = value > 0 ? value : 1; }

    // Screen pixels per canvas unit for a screen of the given size.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1080, 1920};
    float _match = 0.5f;
    float _constantScaleFactor = 1;
};

} // namespace Engine
