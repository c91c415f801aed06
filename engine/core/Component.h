#pragma once
// Base of everything attached to a scene object. The world calls the life-cycle hooks:
//   Awake       once, when the object is first active in the hierarchy (at creation if it is)
//   OnEnable    each time the component becomes enabled and active
//   Start       once, on the component's first frame, before its first Update (waits while inactive)
//   Update      every frame; LateUpdate after every Update of the frame
//   FixedUpdate every fixed step (0.02 s of game time by default)
//   OnDisable   when it stops being enabled and active
//   OnDestroy   when its object (or the component) is destroyed, if Awake ran
// Hooks run in creation order. An exception thrown by a hook is logged and the frame goes on.
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;
class World;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& GetGameObject() const { return *_owner; }
    Transform& GetTransform() const;
    uint64_t InstanceId() const { return _id; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Waiting routines hosted by this component; they stop when it is destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* _owner = nullptr;
    uint64_t _id = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false; // OnEnable ran and no OnDisable since
    bool _destroyed = false;
    bool _destroyPending = false;
};

} // namespace Engine

// The member templates above are defined with GameObject; including it here means every file that
// includes Component.h alone still gets their definitions (and no undefined references in
// optimised builds).
#include "engine/core/GameObject.h"
