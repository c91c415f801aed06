/*
 * Runs the rainbow's effect from the match that sets it off to its completion.
 * OnMatchedItemChanged and OnHealthChanged record the matched pictures and the cause; OnExecuted
 * turns them into targets and a duration, and the Interaction coroutine shows the links, waits,
 * deals the hits and completes. The lines, sparkles and shakes are held in lists that ClearEffects
 * empties, both after the hits and on teardown.
 */
#include "game/board/boosteritems/RainbowItem.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"

#include "engine/anim/LineRenderer.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "framework/media/AudioType.h"
#include "game/board/container/Creator.h"
#include "game/board/container/CreatorItem.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/items/ItemAnimate.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/items/ItemTemplate.h"

#include <algorithm>

namespace Vesk::Quillo {

namespace {

constexpr float LineWidth = 0.3f;
constexpr int32_t LineOrder = 40; // over the board's tiles

// An item without a CreatorItem gives Coord::Default, so all such items compare as being in the
// same cell.
Coord CellOf(const Item& item) {
    const auto* cell = item.GetGameObject().GetComponent<CreatorItem>();
    return cell ? cell->Coord : Coord::Default;
}

} // namespace

Engine::GameObject* RainbowItem::CreateTemplate(Engine::GameObject* parent) {
    RegisterLineTemplate();
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root, "Rainbow", true);
    root->AddComponent<RainbowItem>();
    return root;
}

void RainbowItem::RegisterLineTemplate() {
    const std::string name(LineTemplate);
    // Both CreateTemplate and Interaction call this, so a name that is already registered is left
    // alone.
    if (Engine::Templates::Has(name)) return;
    Engine::Templates::Register(name, [name](Engine::GameObject* parent) {
        auto* object = Engine::GameObject::Create(name, parent);
        auto* line = object->AddComponent<Engine::LineRenderer>();
        line->SetSprite(Engine::Sprite::Load(name));
        line->SetWidth(LineWidth);
        line->SetSortingOrder(LineOrder);
        return object;
    });
}

bool RainbowItem::IsSame(const Item* other) const {
    return other && other != this && !other->IsDestroyed();
}

void RainbowItem::Initialize(IItemBehaviour* behaviour) {
    BoosterItem::Initialize(behaviour);
    _sequences.clear();
}

std::vector<Engine::GameObject*> RainbowItem::Lines() const {
    std::vector<Engine::GameObject*> lines;
    for (const auto& line : _lines)
        if (Engine::GameObject* object = line.Get()) lines.push_back(object);
    return lines;
}

void RainbowItem::OnClick() {
    Click.Raise(this);
    PlaySfx(AudioType::Blop);
    if (auto* animate = GetComponentInChildren<ItemAnimate>()) animate->Execute();
}

void RainbowItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_spriteRenderer.Get(), order);
}

// Replaces the previous match. Only items with a valid picture index are kept, and their order
// matters: the first one still alive in OnExecuted decides which picture is followed.
void RainbowItem::OnMatchedItemChanged(const std::vector<Item*>& items) {
    _matchedItems.clear();
    for (Item* item : items) {
        const auto* sprite = dynamic_cast<const ISpriteItem*>(item);
        if (sprite && ItemPictures::IsValidIndex(sprite->Asset().SpriteIndex))
            _matchedItems.emplace_back(item);
    }
}

void RainbowItem::OnHealthChanged(Item* sender, const DamagingPtr& damaging) {
    // Stored before the base call, so the cause is already in place if handling the change sets
    // the rainbow off.
    _damaging = damaging;
    BoosterItem::OnHealthChanged(sender, damaging);
}

BoosterItem::Outcome RainbowItem::OnExecuted() {
    const bool byBooster = IsCause<BoosterDamaging>(_damaging);
    std::vector<Engine::Ref<Item>> targets;
    if (!byBooster && !_matchedItems.empty()) {
        std::vector<Item*> matched;
        for (const auto& ref : _matchedItems)
            if (Item* item = ref.Get()) matched.push_back(item);
        const auto* first = matched.empty() ? nullptr : dynamic_cast<const ISpriteItem*>(matched.front());
        Creator* creator = BoardCreator();
        if (first && creator) {
            const int32_t key = first->MatchKey();
            std::vector<Coord> matchedCells;
            for (Item* item : matched)
                matchedCells.push_back(CellOf(*item));
            for (Item* item : creator->GetItems()) {
                const auto* sprite = dynamic_cast<const ISpriteItem*>(item);
                if (!sprite || sprite->MatchKey() != key) continue;
                if (std::ranges::find(matchedCells, CellOf(*item)) != matchedCells.end()) continue;
                targets.emplace_back(item);
            }
        }
        _matchedItems.clear();
    }
    // Must be set before the coroutine starts, because Interaction reads it to work out its wait.
    _duration = byBooster || targets.empty() ? 0 : TargetsDuration;
    StartCoroutine(Interaction(std::move(targets)));
    return {true, _duration};
}

// The list is taken by value so that it lives in the coroutine across the waits. It holds Refs
// because a tile may be destroyed meanwhile; such a tile is skipped.
Engine::Routine RainbowItem::Interaction(std::vector<Engine::Ref<Item>> targets) {
    const float finish = IsCause<BoosterDamaging>(_damaging) ? 0 : FinishDelay;
    RegisterLineTemplate();
    if (!targets.empty()) PlaySound(AudioType::Rainbow);
    const Engine::Vector3 from = GetTransform().Position();
    for (const auto& target : targets) {
        Item* item = target.Get();
        const auto* sprite = dynamic_cast<const ISpriteItem*>(item);
        if (!sprite || sprite->Asset().SpriteIndex < 0) continue;
        Engine::GameObject* object = Engine::Templates::Instantiate(std::string(LineTemplate));
        if (!object) continue;
        if (auto* line = object->GetComponent<Engine::LineRenderer>()) {
            line->SetPosition(0, from);
            line->SetPosition(1, item->GetTransform().Position());
        }
        _lines.emplace_back(object);
    }
    _sequences.push_back(Shake(GetGameObject()));
    if (Engine::ParticleSystem* sparkle = ParticleCreator::Create(BoardParticles::RainbowParticle, from))
        _particles.emplace_back(sparkle);
    for (const auto& target : targets) {
        Item* item = target.Get();
        if (!item) continue;
        _sequences.push_back(Shake(item->GetGameObject()));
        if (Engine::ParticleSystem* sparkle =
                ParticleCreator::Create(BoardParticles::RainbowParticle, item->GetTransform().Position()))
            _particles.emplace_back(sparkle);
    }

    // With targets this is 1.5 - 0.1 = 1.4 s. Without them it is -0.1, or 0 when another booster
    // was the cause, and a bare yield replaces the timed wait.
    const float wait = _duration - finish;
    if (wait > 0)
        co_yield Engine::Wait::Seconds(wait);
    else
        co_yield nullptr;

    // A local copy keeps the cause the same for every target, even if a hit leads back to
    // OnHealthChanged and replaces the member.
    const DamagingPtr damaging = _damaging;
    for (const auto& target : targets)
        if (auto* damageable = dynamic_cast<IDamageable*>(target.Get())) damageable->TakeDamage(damaging);
    _damaging = nullptr;

    ParticleCreator::Create(BoardParticles::RainbowDestruct, GetTransform().Position());
    // Only the picture and the collider go here; the item has to last through the finish delay to
    // report completion.
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) Engine::Destroy(sprite);
    RemoveBoxCollider();
    ClearEffects();

    co_yield Engine::Wait::Seconds(finish);
    OnCompleted(BoosterItemEventArgs{_duration});
}

// One loop turns to -5, 0, 5 and back to 0 degrees in four steps of 0.05 s, so 0.2 s in all, and
// repeats until ClearEffects kills it. The callback holds a Ref, as the object may be gone by the
// time it runs.
Engine::Sequence RainbowItem::Shake(Engine::GameObject& object) {
    Engine::GameObject* target = &object;
    const Engine::Ref<Engine::GameObject> ref(target);
    return Engine::Sequence::Create()
        .Append(Engine::Tween::LocalRotate(target, -ShakeAngle, ShakeStep))
        .Append(Engine::Tween::LocalRotate(target, 0, ShakeStep))
        .Append(Engine::Tween::LocalRotate(target, ShakeAngle, ShakeStep))
        .Append(Engine::Tween::LocalRotate(target, 0, ShakeStep))
        .SetLoops(-1)
        .SetTarget(target)
        .OnComplete([ref] {
            if (Engine::GameObject* shaken = ref.Get()) shaken->GetTransform().SetLocalRotationZ(0);
        });
}

// Sparkles are only stopped, while the line objects are destroyed. Emptying the lists makes a
// second call do nothing.
void RainbowItem::ClearEffects() {
    for (const auto& sparkle : _particles)
        if (Engine::ParticleSystem* particles = sparkle.Get()) particles->Stop();
    _particles.clear();
    for (const auto& line : _lines)
        if (Engine::GameObject* object = line.Get()) Engine::Destroy(object);
    _lines.clear();
    for (const Engine::Sequence& sequence : _sequences)
        sequence.Kill();
    _sequences.clear();
}

void RainbowItem::OnTeardown() {
    // Needed when the rainbow is torn down in mid-effect: the lines are separate objects and the
    // shakes also run on other tiles.
    ClearEffects();
    BoosterItem::OnTeardown();
}

} // namespace Vesk::Quillo
