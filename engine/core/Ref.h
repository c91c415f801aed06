#pragma once
// Weak handle to a component, an interface a component implements, or a scene object. It reads
// as nothing once the target is destroyed, even if nobody removed it from a table.
#include <memory>
#include <type_traits>

namespace Engine {

class Component;
class GameObject;

namespace Detail {
std::shared_ptr<Component> SharedOf(Component* component);
std::shared_ptr<GameObject> SharedOf(GameObject* object);
bool IsLive(const Component* component);
bool IsLive(const GameObject* object);

template <class T> std::shared_ptr<T> MakeShared(T* raw) {
    if (!raw) return {};
    if constexpr (std::is_base_of_v<GameObject, T>) {
        return std::shared_ptr<T>(SharedOf(static_cast<GameObject*>(raw)), raw);
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return std::shared_ptr<T>(SharedOf(static_cast<Component*>(raw)), raw);
    } else {
        // An interface: only components that implement it can be referred to weakly.
        auto* component = dynamic_cast<Component*>(raw);
        if (!component) return {};
        return std::shared_ptr<T>(SharedOf(component), raw);
    }
}

template <class T> bool IsLiveTarget(T* raw) {
    if constexpr (std::is_base_of_v<GameObject, T>) return IsLive(static_cast<const GameObject*>(raw));
    else if constexpr (std::is_base_of_v<Component, T>) return IsLive(static_cast<const Component*>(raw));
    else return IsLive(dynamic_cast<const Component*>(raw));
}
} // namespace Detail

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* raw) : _target(Detail::MakeShared(raw)), _raw(raw) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The target while it lives, else nullptr.
    T* Get() const {
        if (!_raw || _target.expired()) return nullptr;
        return Detail::IsLiveTarget(_raw) ? _raw : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        _target.reset();
        _raw = nullptr;
    }

private:
    std::weak_ptr<T> _target;
    T* _raw = nullptr;
};

} // namespace Engine
