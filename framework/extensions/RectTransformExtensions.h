#pragma once
// Moves a UI rectangle, animated when its object carries an anchored-position tweener.
#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
}

namespace Vesk::Extensions {

class RectTransformExtensions {
public:
    // Lets the object's anchored-position tweener animate there when it has one; else jumps.
    static void SetAnchoredPosition(Engine::RectTransform& rectTransform, Engine::Vector2 position);
};

} // namespace Vesk::Extensions
