#pragma once
// Sizes its own object to what its content asks for (usually the layout group on it): a
// scrolling list's content grows with its rows this way.
#include "engine/core/Component.h"

namespace Engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontal; }
    FitMode VerticalFit() const { return _vertical; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

    // Applied by the UI's layout pass before the object's own layout group arranges.
    void Fit();

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace Engine
