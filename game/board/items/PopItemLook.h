#pragma once
// The look of the round items that pop in rather than grow (special items and jelly): their
// visuals hang below a "Container" that waits at half size, springs to full size when shown and
// shrinks away when hidden.
#include "engine/core/GameObject.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Vesk::Quillo {

class PopItemLook {
public:
    static constexpr float WaitingScale = 0.5f;

    // Finds the item's "Container" and sets it to its waiting size.
    void Bind(Engine::GameObject& root);
    void Show(Engine::GameObject& root);
    void Hide(Engine::GameObject& root);
    void Kill();

private:
    Engine::GameObject* _container = nullptr;
    Engine::Tween _xTweener;
    Engine::Tween _yTweener;
    Engine::Sequence _sequence;
};

} // namespace Vesk::Quillo
