/*
 * Creates collectables at given places, grows them from nothing and, where a target is given,
 * flies them there and raises Collected on arrival. Begin makes and records each item at zero
 * scale; PopIn and GiveFlight then only set up its tweeners, which do nothing until Execute is
 * called. The flight's completion callback destroys the item and reports it. Callbacks hold weak
 * references to the item and the manager, since either may be gone by the time they run.
 */
#include "game/board/effects/CollectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "framework/CoroutineManager.h"
#include "framework/tweener/PositionTweener.h"
#include "framework/tweener/ScaleTweener.h"
#include "framework/utilities/CoroutineUtil.h"
#include "game/board/effects/EffectTemplates.h"

#include <string>

namespace Vesk::Quillo {

namespace {

// Finds the object's tweener or adds one, so that the settings from PopIn or GiveFlight and the
// later Execute reach the same component.
template <class T> T& TweenerOf(Engine::GameObject& object) {
    if (T* tweener = object.GetComponent<T>()) return *tweener;
    return *object.AddComponent<T>();
}

} // namespace

CollectManager::CollectManager() : _self(std::make_shared<CollectManager*>(this)) {
    EffectTemplates::EnsureRegistered();
}

// A callback that has already locked the shared pointer reads null here; later ones find their
// weak pointer expired.
CollectManager::~CollectManager() {
    *_self = nullptr;
}

void CollectManager::SetCollectType(CollectType type) {
    // Applies to items made from now on. Clear goes by the new kind too, so items of another kind
    // still in the air are left to finish.
    CollectItemType = Engine::GetEnumEntry(type).Info;
}

// A template object without the kind's component is discarded, and an empty object with the
// component added takes its place.
BaseCollect* CollectManager::GetCollectItem() {
    const std::string name(CollectItemType.Name);
    if (Engine::GameObject* object = Engine::Templates::Instantiate(name)) {
        for (BaseCollect* item : object->GetComponents<BaseCollect>())
            if (CollectItemType.Is(*item)) return item;
        Engine::DestroyImmediate(object);
    }
    return CollectItemType.Add(*Engine::GameObject::Create(name));
}

BaseCollect* CollectManager::Begin(int32_t amount) {
    BaseCollect* item = GetCollectItem();
    item->Amount = amount;
    _collectItems.emplace_back(item);
    // Handlers of Created see the Amount but not yet the position, and a scale they set is
    // overwritten by the zero below.
    Created.Raise(item);
    item->GetTransform().SetLocalScale({0, 0, 0});
    return item;
}

void CollectManager::PopIn(BaseCollect& item, float delay) {
    auto& tweener = TweenerOf<Tweener::ScaleTweener>(item.GetGameObject());
    tweener.SetDelay(delay);
    tweener.SetDuration(PopInDuration);
    tweener.SetEase(Engine::Ease::OutBack);
}

void CollectManager::GiveFlight(BaseCollect& item, float delay) {
    auto& tweener = TweenerOf<Tweener::PositionTweener>(item.GetGameObject());
    tweener.SetDelay(delay);
    tweener.SetDuration(FlightDuration);
    tweener.SetEase(Engine::Ease::OutQuint);
    std::weak_ptr<CollectManager*> manager = _self;
    Engine::Ref<BaseCollect> ref(&item);
    tweener.Completed().Add([manager, ref] {
        BaseCollect* arrived = ref.Get();
        // Cleared in this frame already: it never arrived.
        if (!arrived || arrived->GetGameObject().IsDestroyPending()) return;
        // Destruct comes first, so handlers of Collected receive an item already on its way out
        // and must not keep the pointer.
        arrived->Destruct();
        if (auto self = manager.lock(); self && *self) (*self)->Collected.Raise(arrived);
    });
}

// Relies on the delay, duration and ease GiveFlight has set. Needing no manager, it lets a
// scattered item fly on after the manager is gone.
void CollectManager::RunFlight(BaseCollect& item, Engine::Vector3 target) {
    TweenerOf<Tweener::PositionTweener>(item.GetGameObject()).Execute(target);
}

void CollectManager::Collect(const std::vector<Engine::Vector3>& positions, const Engine::Transform& target,
                             int32_t amount) {
    _collectItems.clear();
    // The position is read once: items do not follow a target that moves later.
    const Engine::Vector3 to = target.Position();
    const float n = static_cast<float>(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const float index = static_cast<float>(i);
        BaseCollect* item = Begin(amount);
        // With 4 positions the departures are at 0.15, 0.21, 0.27 and 0.33 s, the last landing at
        // 0.93 s, while the pop-ins start at 0, 0.025, 0.05 and 0.075 s. Without positions the
        // loop body, and so the division by n, is not reached.
        GiveFlight(*item, FlightDelay + index * POSITION_INTERVAL);
        PopIn(*item, SCALE_MAX_DELAY / n * index);
        item->GetTransform().SetPosition(positions[i]);
        TweenerOf<Tweener::ScaleTweener>(item->GetGameObject()).Execute({1, 1, 1});
        RunFlight(*item, to);
    }
}

void CollectManager::Collect(const std::vector<Engine::Vector3>& positions) {
    _collectItems.clear();
    const float n = static_cast<float>(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        BaseCollect* item = Begin(1);
        PopIn(*item, SCALE_MAX_DELAY / n * static_cast<float>(i));
        item->GetTransform().SetPosition(positions[i]);
        TweenerOf<Tweener::ScaleTweener>(item->GetGameObject()).Execute({1, 1, 1});
        Engine::Ref<BaseCollect> ref(item);
        // The 0.7 s run from this call, not from the end of the pop-in, so the items of one call
        // vanish together however their pop-ins were staggered.
        CoroutineManager::StartCoroutine(Utilities::CoroutineUtil::WaitAndDo(InPlaceLifetime, [ref] {
            if (BaseCollect* shown = ref.Get()) shown->Destruct();
        }));
    }
}

void CollectManager::RandomCollect(Engine::Vector3 start, const Engine::Transform& target, int32_t count,
                                   int32_t amount, float radius) {
    // Leaves before the list is cleared, so CollectItems still reports the previous call, unlike
    // Collect with an empty list.
    if (count <= 0) return;
    _collectItems.clear();
    const Engine::Vector3 to = target.Position();
    for (int32_t i = 0; i < count; ++i) {
        BaseCollect* item = Begin(amount);
        // This delay counts from the end of the scatter move: the item with i = 2 leaves at 1.1 +
        // 0.2 = 1.3 s and lands at 1.9 s.
        GiveFlight(*item, static_cast<float>(i) * ScatterInterval);
        item->GetTransform().SetPosition(start);
        const Engine::Vector2 spread = Engine::Random::InsideUnitCircle();
        const Engine::Vector3 scattered(start.x + spread.x * radius, start.y + spread.y * radius, start.z);
        Engine::Tween::Scale(item, Engine::Vector3(1, 1, 1), ScatterScaleDuration)
            .SetEase(Engine::Ease::OutExpo);
        Engine::Ref<BaseCollect> ref(item);
        Engine::Tween::Move(item, scattered, ScatterMoveDuration)
            .SetEase(Engine::Ease::OutExpo)
            .OnComplete([ref, to] {
                if (BaseCollect* scatteredItem = ref.Get()) RunFlight(*scatteredItem, to);
            });
    }
}

void CollectManager::Clear() {
    // Searches the world because _collectItems holds the last call's items alone. The kind test
    // passes over the Collect child inside a DefaultCollect, which goes with its parent.
    for (BaseCollect* item : Engine::World::FindObjectsOfType<BaseCollect>())
        if (CollectItemType.Is(*item)) item->Destruct();
}

std::vector<BaseCollect*> CollectManager::CollectItems() const {
    std::vector<BaseCollect*> items;
    for (const auto& ref : _collectItems)
        if (BaseCollect* item = ref.Get()) items.push_back(item);
    return items;
}

} // namespace Vesk::Quillo
