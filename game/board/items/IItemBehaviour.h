#pragma once
// The game mode as the board's items see it. Items follow its events (a jail opens on a match, a
// sliding block slides at a rise) and reach the board through it. Implemented by a scene
// component (the game mode), so that items can hold it weakly.
#include "engine/core/Event.h"
#include "game/board/items/MatchedEventArgs.h"
#include "game/board/items/StepCompletedEventArgs.h"

#include <vector>

namespace Vesk::Quillo {

class Creator;
class Item;

class IItemBehaviour {
public:
    virtual ~IItemBehaviour() = default;

    // Around each rise of all rows by one.
    virtual Engine::Event<>& UpCompleted() = 0;
    virtual Engine::Event<>& UpStarted() = 0;
    // Around each fall.
    virtual Engine::Event<>& DownCompleted() = 0;
    virtual Engine::Event<>& DownStarted() = 0;
    // After each step, with the step count already raised.
    virtual Engine::Event<const StepCompletedEventArgs&>& StepCompleted() = 0;
    // After the hits of a match pass: where the tiles that died stood.
    virtual Engine::Event<const MatchedEventArgs&>& Matched() = 0;
    // When a match has been found, before its tiles take their hits.
    virtual Engine::Event<const std::vector<Item*>&>& MatchedItemChanged() = 0;
    // After every drop of a dragged block: whether it ended in another cell.
    virtual Engine::Event<bool>& Dropped() = 0;
    virtual Engine::Event<>& Began() = 0;
    virtual Engine::Event<>& Ended() = 0;

    // The level's board container.
    virtual Creator* GetCreator() const = 0;
    // Whether the board takes input now.
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    // Takes the item off the board and destroys its object at once: no damage, no health or
    // destruction event, so nothing counts it as collected.
    virtual void DestroyItem(Item* item) = 0;
};

} // namespace Vesk::Quillo
