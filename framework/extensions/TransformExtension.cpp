/*
 * Applies destruction, activation or scale to a scene object and its direct children. The child
 * operations walk a snapshot of references instead of the live child list, which may change under
 * them; scaling defers to a tweener component when one is found.
 */
#include "framework/extensions/TransformExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/tweener/IScaleTweener.h"

#include <vector>

namespace Vesk::Extensions {

namespace {
// Children are collected before anything changes: destroying or activating one runs hooks that
// may reparent or destroy its siblings.
std::vector<Engine::Ref<Engine::GameObject>> DirectChildren(Engine::Transform& transform) {
    std::vector<Engine::Ref<Engine::GameObject>> children;
    children.reserve(transform.ChildCount());
    for (size_t i = 0; i < transform.ChildCount(); ++i)
        if (Engine::Transform* child = transform.GetChild(i)) children.emplace_back(&child->Owner());
    return children;
}
} // namespace

void TransformExtension::Clear(Engine::Transform& transform) {
    // An earlier child's hooks may already have destroyed this one; its reference then reads null
    // and the child is skipped.
    for (auto& child : DirectChildren(transform))
        if (Engine::GameObject* object = child.Get()) Engine::DestroyImmediate(object);
}

void TransformExtension::SetChildrenActivate(Engine::Transform& transform, bool activated) {
    for (auto& child : DirectChildren(transform))
        if (Engine::GameObject* object = child.Get()) object->SetActive(activated);
}

void TransformExtension::SetScale(Engine::Transform& transform, Engine::Vector3 scale) {
    // Looked up on the transform's owner at each call. With a tweener, the final scale is left to
    // it and not set here.
    if (auto* tweener = transform.Owner().GetComponent<Tweener::IScaleTweener>())
        tweener->Execute(scale);
    else
        transform.SetLocalScale(scale);
}

} // namespace Vesk::Extensions
