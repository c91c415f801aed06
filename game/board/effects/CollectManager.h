#pragma once
// Sends collectables from where tiles died to the score counter: one per place, popping in within
// 0.1 s and leaving one after another, 0.06 s apart, the first 0.15 s after the call, each flying
// 0.6 s. Collected is raised as each one arrives, and the level adds its Amount to the collected
// count. The collectable is the level's kind (CollectItemType): its packaged template when there
// is one, else an empty object with the kind on it.
//
// A plain object owned by the level; the collectables it sends live on their own and end with
// their flight (or 0.7 s in place, or Clear).
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/board/effects/BaseCollect.h"
#include "game/board/effects/CollectType.h"
#include "game/board/effects/ComponentClass.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vesk::Quillo {

class CollectManager {
public:
    static constexpr float SCALE_MAX_DELAY = 0.1f;    // the pop-ins of one call spread over this
    static constexpr float POSITION_INTERVAL = 0.06f; // between successive departures
    static constexpr float FlightDelay = 0.15f;       // before the first departure
    static constexpr float FlightDuration = 0.6f;
    static constexpr float PopInDuration = 0.2f;
    static constexpr float InPlaceLifetime = 0.7f; // collectables that do not fly
    static constexpr float ScatterInterval = 0.1f; // between the departures of scattered ones
    static constexpr float ScatterScaleDuration = 1.3f;
    static constexpr float ScatterMoveDuration = 1.1f;

    using CollectEvent = Engine::Event<BaseCollect*>;
    // Each collectable made.
    CollectEvent Created;
    // Each collectable that reached its target; it is gone at the end of the frame.
    CollectEvent Collected;

    ComponentClass<BaseCollect> CollectItemType = ComponentClassOf<DefaultCollect, BaseCollect>();

    CollectManager();
    ~CollectManager();
    CollectManager(const CollectManager&) = delete;
    CollectManager& operator=(const CollectManager&) = delete;

    // The level's kind; throws "CollectType not found." for a value that names none.
    void SetCollectType(CollectType type);

    // One collectable per world position, each worth amount, flown to where target is now.
    void Collect(const std::vector<Engine::Vector3>& positions, const Engine::Transform& target,
                 int32_t amount);
    // One collectable per position, popped in there and gone 0.7 s later; nothing is collected
    // (the scripted tutorial level shows them so).
    void Collect(const std::vector<Engine::Vector3>& positions);
    // count collectables scattered within radius of start, then flown to target one by one.
    void RandomCollect(Engine::Vector3 start, const Engine::Transform& target, int32_t count, int32_t amount,
                       float radius);
    // Destroys every live collectable of the kind; those in the air are never collected.
    void Clear();

    // The collectables of the last call that still live.
    std::vector<BaseCollect*> CollectItems() const;

private:
    BaseCollect* GetCollectItem();
    BaseCollect* Begin(int32_t amount);
    void GiveFlight(BaseCollect& item, float delay);
    static void PopIn(BaseCollect& item, float delay);
    static void RunFlight(BaseCollect& item, Engine::Vector3 target);

    std::vector<Engine::Ref<BaseCollect>> _collectItems;
    // Flights outlive the manager when the level goes first; their callbacks check this.
    std::shared_ptr<CollectManager*> _self;
};

} // namespace Vesk::Quillo
