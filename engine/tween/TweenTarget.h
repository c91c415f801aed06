#pragma once
// What a tween animates and lives with: a scene object or a component. The tween holds it weakly;
// once the target is destroyed the tween is dropped silently, before it touches the target again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

class TweenTarget {
public:
    // No target: the tween lives until it ends or is killed.
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    // A target given as a pointer or a handle that reads nothing counts as already destroyed.
    TweenTarget(GameObject* object) : _object(object), _objectKey(object), _set(true) {}
    TweenTarget(GameObject& object) : TweenTarget(&object) {}
    TweenTarget(Component* component)
        : _component(component), _objectKey(component ? &component->GetGameObject() : nullptr),
          _componentKey(component), _set(true) {}
    TweenTarget(Component& component) : TweenTarget(&component) {}
    TweenTarget(Transform& transform) : TweenTarget(&transform.Owner()) {}
    template <class T> TweenTarget(const Ref<T>& ref) : TweenTarget(ref.Get()) {}

    // Was a target given at all (a tween without one lives until it ends or is killed).
    bool IsSet() const { return _set; }
    // Given and not destroyed.
    bool IsAlive() const {
        return _set && (_componentKey ? _component.Get() != nullptr : _object.Get() != nullptr);
    }
    // The transform that moves: the object's, or the object's that carries the component.
    Transform* GetTransform() const;
    // Identity checks for killing by target; never dereferenced.
    bool Is(const GameObject* object) const { return object && _objectKey == object; }
    bool Is(const Component* component) const { return component && _componentKey == component; }

private:
    Ref<Component> _component;
    Ref<GameObject> _object;
    const GameObject* _objectKey = nullptr;
    const Component* _componentKey = nullptr;
    bool _set = false;
};

inline Transform* TweenTarget::GetTransform() const {
    if (_componentKey) {
        Component* c = _component.Get();
        return c ? &c->GetTransform() : nullptr;
    }
    GameObject* o = _object.Get();
    return o ? &o->GetTransform() : nullptr;
}

} // namespace Engine
