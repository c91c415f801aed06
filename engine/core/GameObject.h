/*
 * Holds one node of the scene tree and the templates that search it. Strong pointers lead down
 * through _children and _components, while _parent is a raw pointer, so parent and child do not
 * keep each other alive. AddComponent builds a component and hands it to AttachComponent; lookups
 * walk _components with dynamic_cast and skip entries marked destroyed. CollectInChildren does the
 * downward search for both child lookups, and the Component templates at the end forward to the
 * owner's versions.
 */
#pragma once
// A named scene object: a transform, an own active flag, ordered children and components.
// Parents own their children and objects own their components; everybody else keeps Ref<T>.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

// A shared_ptr can be had from a raw pointer through enable_shared_from_this, but only while some
// shared_ptr owns the object; the private constructor leaves Create as the public way in.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Makes an object in the active scene, or as the last child of parent (local position zero).
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    uint64_t InstanceId() const { return _id; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }
    bool IsDestroyPending() const { return _destroyPending; }

    GameObject* Parent() const { return _parent; }
    void SetParent(GameObject* parent, bool worldPositionStays = true) ;
    size_t ChildCount() const { return _children.size(); }
    // An index past the end gives nullptr instead of reading outside the vector.
    GameObject* Child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    GameObject* FindChild(const std::string& name) const; // direct children, by name
    Scene* GetScene() const;

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    // Exposes the stored list itself, without the destroyed check that GetComponent makes. A
    // change to the list can invalidate iterators held by the caller.
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    explicit GameObject(std::string name);
    void AttachComponent(std::shared_ptr<Component> component);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string _name;
    uint64_t _id = 0;
    Transform _transform;
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _destroyPending = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr; // the scene of the root
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
};

// Destruction at the end of the frame (the usual way) or at once.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Keeps a root object (the root of the given object) across scene loads.
void DontDestroyOnLoad(GameObject* object);

// ---- templates ----

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    // The constructor of T runs here, before AttachComponent, so it cannot rely on being attached
    // yet.
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    // Taken before the move, which leaves the shared_ptr empty.
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    // List order decides which match wins. The cast also accepts base classes and interfaces, so
    // asking for Component gives the first entry not destroyed.
    for (const auto& c : _components) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

// The result is a separate vector, so it stays valid when the object's list changes, but its raw
// pointers do not keep the components alive.
template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

// With firstOnly, out must arrive empty: a non-empty out is the sign that a child found a match
// and its later siblings can be skipped.
template <class T> void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (_destroyed) return;
    // Returning here also cuts off everything below an inactive object.
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : _components) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : _children) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

// Starts at this object and climbs until _parent is null. Active flags play no part, unlike in the
// downward search.
template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

// These bodies need the complete GameObject, so they follow it here. They dereference _owner, so
// the component must have one before any of them is called.
template <class T> T* Component::GetComponent() const { return _owner->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _owner->GetComponentInParent<T>(); }

} // namespace Engine
