/*
 * Keeps a component's own flags and passes what follows from them to World, which runs the hooks
 * and routines.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again must not reach World as a change; a destroyed component keeps
    // its last value.
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    World::OnEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    // _owner is null until AttachComponent sets it, so an unattached component counts as inactive.
    return !_destroyed && _enabled && _owner && _owner->ActiveInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) { return World::StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(const RoutineHandle& handle) { World::StopRoutine(handle); }
void Component::StopAllCoroutines() { World::StopRoutines(this); }

namespace Detail {
std::shared_ptr<Component> SharedOf(Component* component) {
    if (!component) return {};
    // Locking the weak pointer gives an empty result when no shared_ptr owns the component, where
    // shared_from_this would throw.
    auto weak = component->weak_from_this();
    return weak.lock();
}
std::shared_ptr<GameObject> SharedOf(GameObject* object) {
    if (!object) return {};
    return object->weak_from_this().lock();
}
bool IsLive(const Component* component) { return component && !component->IsDestroyed(); }
bool IsLive(const GameObject* object) { return object && !object->IsDestroyed(); }
} // namespace Detail

} // namespace Engine
