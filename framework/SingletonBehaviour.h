#pragma once
// Base of the scene singletons (popup manager, ad manager, rate dialog, ...): T is the subclass
// itself and names its full type with QUILLO_TYPE_NAME.
//
//   class PopupManager : public SingletonBehaviour<PopupManager> {
//   public:
//       QUILLO_TYPE_NAME("Vesk.UI.PopupManager")
//   };
//
// Instance() returns the scene's T, or makes one on an object named "(singleton) <full type name>".
// A lone T is kept across scene loads; with two or more in the scene the first is used and none is
// kept. Once any T has been torn down, Instance() yields nothing for the rest of the run, even if
// another T is made later: late callers during shutdown must not bring a manager back to life.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "framework/BaseBehaviour.h"

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

namespace Vesk {

inline constexpr std::string_view SingletonObjectPrefix = "(singleton) ";

template <class T> class SingletonBehaviour : public BaseBehaviour {
public:
    // Nothing after a T has been destroyed; callers check.
    static T* Instance();

    // Forgets the cached instance and the end-of-run flag. Tests only; World::Reset does it too.
    static void ResetForTests();

protected:
    void OnTeardown() override;

private:
    static void EnsureResetHook();

    // The cache is weak so that a T destroyed without its teardown (never woken) is looked up again
    // instead of being handed out after its memory has gone.
    static inline Engine::Ref<T> _instance;
    // Recursive: a T made here may ask for Instance() from its own creation hook.
    static inline std::recursive_mutex _lock;
    static inline std::atomic<bool> _applicationIsQuitting{false};
};

template <class T> T* SingletonBehaviour<T>::Instance() {
    static_assert(Engine::HasTypeName<T>, "a singleton names its full type with QUILLO_TYPE_NAME");
    EnsureResetHook();
    if (_applicationIsQuitting) return nullptr;
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (!_instance) {
        T* found = Engine::World::FindObjectOfType<T>();
        _instance = Engine::Ref<T>(found);
        if (Engine::World::FindObjectsOfType<T>().size() < 2) {
            if (!found) {
                Engine::GameObject* object = Engine::GameObject::Create();
                T* made = object->AddComponent<T>();
                _instance = Engine::Ref<T>(made);
                object->SetName(std::string(SingletonObjectPrefix) + std::string(Engine::FullTypeName<T>()));
                Engine::DontDestroyOnLoad(object);
            } else {
                Engine::DontDestroyOnLoad(&found->GetGameObject());
            }
        }
    }
    return _instance.Get();
}

template <class T> void SingletonBehaviour<T>::OnTeardown() {
    BaseBehaviour::OnTeardown();
    EnsureResetHook();
    _applicationIsQuitting = true;
}

template <class T> void SingletonBehaviour<T>::ResetForTests() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    _instance.Reset();
    _applicationIsQuitting = false;
}

template <class T> void SingletonBehaviour<T>::EnsureResetHook() {
    static const bool registered = [] {
        Engine::World::AddResetHook([] { ResetForTests(); });
        return true;
    }();
    (void)registered;
}

} // namespace Vesk
