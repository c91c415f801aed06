/*
 * Implements the interface that tiles bind to by keeping one stored event behind each event
 * accessor and returning it by reference, so a tile's subscription and a test's raise meet on the
 * same object. FindMatch and Drop raise the two events that have a shortcut; a test can reach the
 * rest through their accessors. The remaining answers are fixed: there is no creator, and
 * interaction is always on.
 */
#pragma once
// The game mode as tiles see it, reduced to its events: tests raise a found match or a drop and
// watch how the tiles bound to it answer.
#include "engine/core/Component.h"
#include "game/board/items/IItemBehaviour.h"
#include "game/board/items/Item.h"

#include <vector>

namespace BoardTesting {

class FakeItemBehaviour : public Engine::Component, public Vesk::Quillo::IItemBehaviour {
public:
    Engine::Event<>& UpCompleted() override { return _upCompleted; }
    Engine::Event<>& UpStarted() override { return _upStarted; }
    Engine::Event<>& DownCompleted() override { return _downCompleted; }
    Engine::Event<>& DownStarted() override { return _downStarted; }
    Engine::Event<const Vesk::Quillo::StepCompletedEventArgs&>& StepCompleted() override { return _step; }
    Engine::Event<const Vesk::Quillo::MatchedEventArgs&>& Matched() override { return _matched; }
    Engine::Event<const std::vector<Vesk::Quillo::Item*>&>& MatchedItemChanged() override { return _found; }
    Engine::Event<bool>& Dropped() override { return _dropped; }
    Engine::Event<>& Began() override { return _began; }
    Engine::Event<>& Ended() override { return _ended; }
    Vesk::Quillo::Creator* GetCreator() const override { return nullptr; }
    bool Interactable() const override { return true; }
    // Ignores the request, so Interactable still answers true after a tile has tried to lock
    // input.
    void SetInteractable(bool) override {}
    // Leaves the item alive and records nothing, so a test cannot observe a destroy request
    // through this class.
    void DestroyItem(Vesk::Quillo::Item*) override {}

    void FindMatch(const std::vector<Vesk::Quillo::Item*>& items) { _found.Raise(items); }
    void Drop(bool changed) { _dropped.Raise(changed); }

private:
    Engine::Event<> _upCompleted, _upStarted, _downCompleted, _downStarted, _began, _ended;
    Engine::Event<const Vesk::Quillo::StepCompletedEventArgs&> _step;
    Engine::Event<const Vesk::Quillo::MatchedEventArgs&> _matched;
    Engine::Event<const std::vector<Vesk::Quillo::Item*>&> _found;
    Engine::Event<bool> _dropped;
};

} // namespace BoardTesting
