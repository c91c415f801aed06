/*
 * Builds and rearranges the tree of scene objects. Ownership runs downward: a scene's _roots or a
 * parent's _children hold the shared_ptr, while _parent is a plain pointer back up. Changes that
 * may switch an object on or off are reported to World with the state from before, and destruction
 * is handed to World as well.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

namespace Detail {
Scene* ActiveSceneForNewObjects();
} // namespace Detail

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // The raw pointer is kept because the shared_ptr is moved into the owning list below. A
    // destroyed parent is treated like none, so the object becomes a root.
    std::shared_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    World::Register(raw);
    if (parent && !parent->IsDestroyed()) {
        raw->_parent = parent;
        raw->_scene = parent->_scene;
        parent->_children.push_back(std::move(object));
    } else {
        Scene* scene = Detail::ActiveSceneForNewObjects();
        raw->_scene = scene;
        scene->_roots.push_back(std::move(object));
    }
    return raw;
}

bool GameObject::ActiveInHierarchy() const {
    // One inactive ancestor is enough to make the object inactive; the destroyed flag is read on
    // this object alone.
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return !_destroyed;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    // Must be read before _activeSelf changes, as World is given the earlier state.
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    World::OnActiveChanged(this, was);
}

// Looks at direct children only and returns the first live match in list order.
GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& c : _children)
        if (!c->_destroyed && c->_name == name) return c.get();
    return nullptr;
}

Scene* GameObject::GetScene() const {
    // The root decides the scene, so a child's own _scene is not consulted.
    const GameObject* root = this;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (_destroyed || parent == _parent) return;
    // Refuse cycles: a parent may not be this object or one of its descendants.
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) return;
    // Read while the old parent is still in place, since the move changes what the local values
    // mean.
    bool wasActive = ActiveInHierarchy();
    Vector3 worldPos = _transform.Position();
    float worldRot = _transform.RotationZ();
    Vector3 worldScale = _transform.LossyScale();

    // Holds the object alive between the two lists; erasing the entry could otherwise destroy it
    // in the middle of the move.
    std::shared_ptr<GameObject> self;
    auto takeFrom = [&](std::vector<std::shared_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
        if (it != list.end()) {
            self = *it;
            list.erase(it);
        }
    };
    if (_parent) takeFrom(_parent->_children);
    else if (_scene) takeFrom(_scene->_roots);
    if (!self) return;

    if (parent) {
        _parent = parent;
        parent->_children.push_back(self);
        _scene = nullptr;
    } else {
        _parent = nullptr;
        // With _parent cleared the object is its own root, so this reads its own _scene, which is
        // null if an earlier SetParent put it under a parent.
        Scene* scene = GetScene();
        if (!scene) scene = Detail::ActiveSceneForNewObjects();
        _scene = scene;
        scene->_roots.push_back(self);
    }
    if (worldPositionStays) {
        _transform.SetPosition(worldPos);
        _transform.SetRotationZ(worldRot);
        Vector3 parentScale = parent ? parent->_transform.LossyScale() : Vector3::One();
        // World scale 2 under a parent of scale 4 becomes local 0.5. A zero parent scale cannot be
        // divided out, so the world value is used as it is.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        _transform.SetLocalScale(
            {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y), safeDiv(worldScale.z, parentScale.z)});
    }
    // A move between two active parents changes nothing here and reports nothing.
    if (wasActive != ActiveInHierarchy()) World::OnActiveChanged(this, wasActive);
}

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    raw->_owner = this;
    _components.push_back(std::move(component));
    World::Register(raw);
    if (ActiveInHierarchy()) {
        raw->_awoken = true;
        World::Invoke(raw, &Component::Awake, "Awake");
        // Awake may have disabled or destroyed the component, or switched its object off, so
        // everything is checked again. _enabledCalled keeps OnEnable from running twice in a row.
        if (raw->_enabled && !raw->_destroyed && !raw->_enabledCalled && ActiveInHierarchy()) {
            raw->_enabledCalled = true;
            World::Invoke(raw, &Component::OnEnable, "OnEnable");
        }
    }
}

void Destroy(GameObject* object) {
    if (object) World::RequestDestroy(object);
}
void Destroy(Component* component) {
    if (component) World::RequestDestroy(component);
}
void DestroyImmediate(GameObject* object) {
    if (object) World::DestroyNow(object);
}
void DestroyImmediate(Component* component) {
    if (component) World::DestroyNow(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // Only roots are made persistent, so passing a child keeps its whole tree.
    GameObject* root = object;
    while (root->Parent()) root = root->Parent();
    World::MakePersistent(root);
}

} // namespace Engine
