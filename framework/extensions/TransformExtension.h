#pragma once
// Small operations on a scene object's direct children and scale.
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Vesk::Extensions {

class TransformExtension {
public:
    // Destroys every direct child at once (not at the end of the frame).
    static void Clear(Engine::Transform& transform);
    // Sets the own active flag of every direct child, in child order.
    static void SetChildrenActivate(Engine::Transform& transform, bool activated);
    // Lets the object's scale tweener animate to scale when it has one; else sets it at once.
    static void SetScale(Engine::Transform& transform, Engine::Vector3 scale);
};

} // namespace Vesk::Extensions
