#pragma once
// A getter/setter tween on a property of a component, read through a weak handle and living with
// the component: what the tweens of renderers and UI elements are made of.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Engine::Detail {

template <class T, class C, class Get, class Set>
Tween ComponentTween(C* component, T end, float duration, Get get, Set set) {
    Ref<C> ref(component);
    std::function<T()> getter = [ref, get]() -> T {
        C* c = ref.Get();
        return c ? get(*c) : T{};
    };
    std::function<void(T)> setter = [ref, set](T value) {
        if (C* c = ref.Get()) set(*c, value);
    };
    return Tween::To<T>(std::move(getter), std::move(setter), end, duration)
        .SetTarget(TweenTarget(static_cast<Component*>(component)));
}

} // namespace Engine::Detail
