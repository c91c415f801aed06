#pragma once
// A stand-in for the game mode as the board's items see it: its events, which tests raise on
// demand (a rise, a found match, a drop, the level's end), the board container it hands out (none
// until a test sets Board), its input lock, and DestroyItem taking a tile off the board the way the
// game mode does (at once, with no damage and no events).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/board/container/Creator.h"
#include "game/board/items/IItemBehaviour.h"
#include "game/board/items/Item.h"

#include <vector>

namespace BoardTesting {

class FakeGameMode : public Engine::Component, public Vesk::Quillo::IItemBehaviour {
public:
    using Item = Vesk::Quillo::Item;

    Vesk::Quillo::Creator* Board = nullptr;
    bool IsInteractable = true;
    std::vector<Item*> Destroyed;

    Engine::Event<>& UpCompleted() override { return _upCompleted; }
    Engine::Event<>& UpStarted() override { return _upStarted; }
    Engine::Event<>& DownCompleted() override { return _downCompleted; }
    Engine::Event<>& DownStarted() override { return _downStarted; }
    Engine::Event<const Vesk::Quillo::StepCompletedEventArgs&>& StepCompleted() override {
        return _stepCompleted;
    }
    Engine::Event<const Vesk::Quillo::MatchedEventArgs&>& Matched() override { return _matched; }
    Engine::Event<const std::vector<Item*>&>& MatchedItemChanged() override { return _matchedItems; }
    Engine::Event<bool>& Dropped() override { return _dropped; }
    Engine::Event<>& Began() override { return _began; }
    Engine::Event<>& Ended() override { return _ended; }
    Vesk::Quillo::Creator* GetCreator() const override { return Board; }
    bool Interactable() const override { return IsInteractable; }
    void SetInteractable(bool interactable) override { IsInteractable = interactable; }
    void DestroyItem(Item* item) override {
        if (!item) return;
        Destroyed.push_back(item);
        if (Board) Board->RemoveItem(item);
        Engine::DestroyImmediate(&item->GetGameObject());
    }

    // Binds every tile of the board and of the preview rows, as a level does when it begins.
    void BindAll() {
        for (Item* item : Board->GetAllItems())
            item->Initialize(this);
    }
    void RaiseUpStarted() { _upStarted.Raise(); }
    void RaiseUpCompleted() { _upCompleted.Raise(); }
    void RaiseEnded() { _ended.Raise(); }
    void FindMatch(const std::vector<Item*>& items) { _matchedItems.Raise(items); }
    void Drop(bool changed) { _dropped.Raise(changed); }

private:
    Engine::Event<> _upCompleted, _upStarted, _downCompleted, _downStarted, _began, _ended;
    Engine::Event<const Vesk::Quillo::StepCompletedEventArgs&> _stepCompleted;
    Engine::Event<const Vesk::Quillo::MatchedEventArgs&> _matched;
    Engine::Event<const std::vector<Item*>&> _matchedItems;
    Engine::Event<bool> _dropped;
};

} // namespace BoardTesting
