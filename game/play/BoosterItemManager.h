#pragma once
// The game mode's keeper of special items: it places the ones a match earns, registers every one
// on the board and, while one's effect plays, keeps the board locked. Of the runs in flight it
// tracks the one expected to end last and counts its reported duration down on the fixed step;
// the run is over when that item reports its end or overruns by OverrunMargin seconds.
//
// The lock is released at the end of a run only when the run took it (a special item clicked by
// the player); one set off inside a move, a booster or the level's end runs under that routine's
// lock, which the routine releases itself.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/play/GameMode.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class BoosterItem;
struct BoosterItemEventArgs;

class GameMode::BoosterItemManager {
public:
    static constexpr float OverrunMargin = 2.f;
    static constexpr std::string_view MagicHitEffect = "MagicHit";

    struct LastItemData {
        Engine::Ref<BoosterItem> Item;
        float Duration = 0; // seconds of the effect still to come; negative once it overruns
    };

    // A tracked run is over.
    Engine::Event<BoosterItem*> Completed;
    // A special item was placed after a match.
    Engine::Event<BoosterItem*> Created;

    explicit BoosterItemManager(GameMode* gameMode);
    ~BoosterItemManager();

    // Places a special item from the player's pool at the cell of a world position; null when the
    // pool is empty or nothing could be placed there.
    BoosterItem* CreateItem(Engine::Vector3 position);
    void InitializeBoosterItem(BoosterItem* item);
    void AddItem(BoosterItem* item) { InitializeBoosterItem(item); }
    void Execute(BoosterItem* item);
    // The fixed-step count-down of the tracked run.
    void FixedStep(float seconds);
    void Destroy();

    const std::optional<LastItemData>& Tracked() const { return _data; }
    // Whether the lock the tracked runs hold was taken by them.
    bool TookLock() const { return _tookLock; }
    const std::vector<Engine::Ref<BoosterItem>>& Items() const { return _items; }

private:
    struct Subscription {
        Engine::Ref<BoosterItem> Item;
        Engine::EventToken Executed = 0;
        Engine::EventToken Completed = 0;
    };

    void Item_Executed(BoosterItem* item, const BoosterItemEventArgs& args);
    void Item_Completed(BoosterItem* item, const BoosterItemEventArgs& args);
    void Unsubscribe(BoosterItem* item);
    void OnBoosterCompleted();

    GameMode* _gameMode;
    std::optional<LastItemData> _data;
    std::vector<Engine::Ref<BoosterItem>> _items;
    std::vector<Subscription> _subscriptions;
    bool _tookLock = false;
};

} // namespace Vesk::Quillo
