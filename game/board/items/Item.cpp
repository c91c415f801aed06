/*
 * Turns pointer events and game-mode events into virtual hooks that the kinds override. A press
 * starts a countdown that OnFrame runs down, and the click handler checks what is left of it and
 * how far the pointer moved before calling OnClick. Initialize subscribes the hooks to the game
 * mode, and Unbind, run on rebinding and at teardown, removes them. The empty hooks at the end let
 * a kind override just the events it needs.
 */
#include "game/board/items/Item.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/board/items/ISpriteItem.h"

namespace Vesk::Quillo {

void Item::SetIsEnabled(bool isEnabled) {
    if (_isEnabled == isEnabled) return;
    _isEnabled = isEnabled;
    OnIsEnabledChanged(isEnabled);
}

const ISpriteItem* Item::AsSpriteItem() const {
    return const_cast<Item*>(this)->AsSpriteItem();
}

ISpriteItem* Item::AsSpriteItem() {
    // A separate flag is needed because null is a valid cached answer: it means the kind has no
    // picture.
    if (!_spriteItemKnown) {
        _spriteItem = dynamic_cast<ISpriteItem*>(this);
        _spriteItemKnown = true;
    }
    return _spriteItem;
}

void Item::SetOrder(int32_t order) {
    if (_order == order) return;
    _order = order;
    OnOrderChanged(order);
}

void Item::OnPointerDown(const Engine::PointerEventData&) {
    if (!TakesPointer()) return;
    _isDown = true;
    _tapInterval = INTERVAL;
    OnDown();
}

void Item::OnPointerUp(const Engine::PointerEventData&) {
    if (!TakesPointer()) return;
    _isDown = false;
    OnUp();
}

void Item::OnPointerClick(const Engine::PointerEventData&) {
    // The countdown stops at release, so a press of 0.1 s leaves 0.3 and passes, while one of 0.5
    // s leaves a negative value and is no click.
    if (!TakesPointer() || _tapInterval <= 0) return;
    const Engine::Vector3 now(Engine::Input::PointerPosition());
    if (!(Engine::Vector3::Distance(now, _mousePosition) < TAP_FACTOR)) return;
    _mousePosition = Engine::Vector3::Zero();
    OnClick();
}

void Item::OnFrame() {
    BaseBehaviour::OnFrame();
    if (_isDown) _tapInterval -= Engine::Time::DeltaTime();
}

void Item::OnDown() {
    // The one place the press position is recorded: an override that does not call this leaves the
    // click's distance check with an old position.
    _mousePosition = Engine::Vector3(Engine::Input::PointerPosition());
    Down.Raise(this);
}

void Item::OnUp() {
    Up.Raise(this);
}

void Item::OnClick() {
    Click.Raise(this);
}

void Item::Initialize(IItemBehaviour* behaviour) {
    // A second binding replaces the first rather than following two game modes at once.
    Unbind();
    _behaviour = behaviour;
    if (!behaviour) return;
    // Handlers reach the item through a weak handle: one whose object went without its teardown
    // (it never woke) must not be called.
    Engine::Ref<Item> self(this);
    auto on = [self](auto hook) {
        return [self, hook](auto&&... args) {
            if (Item* item = self.Get()) (item->*hook)(args...);
        };
    };
    // The order here is the order of the indices in Unbind; a new event needs its place in both
    // and a larger array.
    _tokens = {
        behaviour->UpCompleted().Add(on(&Item::OnUpCompleted)),
        behaviour->UpStarted().Add(on(&Item::OnUpStarted)),
        behaviour->DownCompleted().Add(on(&Item::OnDownCompleted)),
        behaviour->DownStarted().Add(on(&Item::OnDownStarted)),
        behaviour->Matched().Add(on(&Item::OnMatched)),
        behaviour->StepCompleted().Add(on(&Item::OnStepCompleted)),
        behaviour->Dropped().Add(on(&Item::OnDropped)),
        behaviour->Began().Add(on(&Item::OnBegan)),
        behaviour->MatchedItemChanged().Add(on(&Item::OnMatchedItemChanged)),
    };
}

void Item::Unbind() {
    // Once the game mode is gone the handle reads null and there is nothing to unsubscribe from.
    IItemBehaviour* behaviour = _behaviour.Get();
    if (behaviour) {
        behaviour->UpCompleted().Remove(_tokens[0]);
        behaviour->UpStarted().Remove(_tokens[1]);
        behaviour->DownCompleted().Remove(_tokens[2]);
        behaviour->DownStarted().Remove(_tokens[3]);
        behaviour->Matched().Remove(_tokens[4]);
        behaviour->StepCompleted().Remove(_tokens[5]);
        behaviour->Dropped().Remove(_tokens[6]);
        behaviour->Began().Remove(_tokens[7]);
        behaviour->MatchedItemChanged().Remove(_tokens[8]);
    }
    _tokens = {};
    _behaviour.Reset();
}

void Item::OnTeardown() {
    Unbind();
    BaseBehaviour::OnTeardown();
}

void Item::OnIsEnabledChanged(bool) {}
void Item::OnOrderChanged(int32_t) {}
void Item::OnStepCompleted(const StepCompletedEventArgs&) {}
void Item::OnMatched(const MatchedEventArgs&) {}
void Item::OnUpStarted() {}
void Item::OnUpCompleted() {}
void Item::OnDownStarted() {}
void Item::OnDownCompleted() {}
void Item::OnDropped(bool) {}
void Item::OnBegan() {}
void Item::OnMatchedItemChanged(const std::vector<Item*>&) {}

} // namespace Vesk::Quillo
