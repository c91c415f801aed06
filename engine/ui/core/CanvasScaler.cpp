#include "engine/ui/core/CanvasScaler.h"

#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _constantScaleFactor;
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1;
    // Blending in log space keeps the result between the two ratios in the geometric sense:
    // halfway between a 2x and a 0.5x fit is 1x, not 1.25x.
    float byWidth = std::log2(screenSize.x / _referenceResolution.x);
    float byHeight = std::log2(screenSize.y / _referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * _match);
}

} // namespace Engine
