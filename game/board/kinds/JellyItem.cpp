/*
 * Ties a jelly's life to the shared executer: it registers on creation, hands over its behaviour
 * on initialization and unregisters at teardown. When a rise starts, each jelly asks the executer
 * for the choice, and only the one named in the answer destroys the target and has the board add a
 * jelly in that cell. That jelly also stores a wait, which Duration hands out afterwards.
 */
#include "game/board/kinds/JellyItem.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/container/Creator.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/items/ElasticItemAnimate.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/NeighborDamaging.h"
#include "game/board/items/TileEffects.h"
#include "game/board/kinds/JellyExecuter.h"
#include "game/board/records/JellyItemData.h"

namespace Vesk::Quillo {

Engine::GameObject* JellyItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    Engine::GameObject* container = ItemTemplate::Container(root, false);
    // The click wobble sits below the container, which the appear animation scales.
    auto* body = Engine::GameObject::Create("Body", container);
    body->AddComponent<ElasticItemAnimate>();
    ItemTemplate::Sprite(body, "Jelly", "Jelly");
    root->AddComponent<JellyItem>();
    return root;
}

void JellyItem::OnCreated() {
    DamageableItem::OnCreated();
    // The lookup name must match the sprite that CreateTemplate adds under the body.
    _spriteRenderer = ItemLook::FindSprite(GetGameObject(), "Jelly");
    _look.Bind(GetGameObject());
    JellyExecuter::Instance().Register(this);
}

void JellyItem::Initialize(IItemBehaviour* behaviour) {
    DamageableItem::Initialize(behaviour);
    JellyExecuter::Instance().Initialize(behaviour);
}

void JellyItem::TakeDamage(const DamagingPtr& damaging) {
    // Damage with another cause ends here, before the base class can lower the health.
    if (!IsCause<NeighborDamaging>(damaging) && !IsCause<BoosterDamaging>(damaging)) return;
    DamageableItem::TakeDamage(damaging);
}

void JellyItem::Destruct() {
    // The collider goes first, so the dying jelly stops taking input while the rest of its removal
    // runs.
    TileEffects::RemoveCollider(GetGameObject(), TileEffects::ColliderRemoval::Now);
    ParticleCreator::Create(BoardParticles::JellyDestruct, GetTransform().Position());
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::JellyDestruct));
    DamageableItem::Destruct();
}

void JellyItem::OnUpStarted() {
    DamageableItem::OnUpStarted();
    const std::optional<JellyExecuter::JellyResult> spread = JellyExecuter::Instance().GetExecuteItem();
    // The answer is shared by the whole board, so a jelly acts only if it is the one named. The
    // answer also stays in place after the spread, so the newly grown jelly does not match it in
    // the same rise.
    if (!spread || !IsEnabled() || spread->JellyItem.Get() != this) return;
    IItemBehaviour* behaviour = Behaviour();
    Item* target = spread->Target.Get();
    // The result holds refs, so a target destroyed since the choice reads as null and the spread
    // is dropped.
    if (!behaviour || !target) return;
    _upDuration = SpreadUpDuration;
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::JellyMove));
    // The position is read before DestroyItem, since the target must not be touched after that
    // call.
    const Engine::Vector3 position = target->GetTransform().Position();
    behaviour->DestroyItem(target);
    if (JellyItem* grown = CreateItem(position)) {
        grown->Initialize(behaviour);
        grown->Show();
    }
}

JellyItem* JellyItem::CreateItem(Engine::Vector3 position) {
    IItemBehaviour* behaviour = Behaviour();
    Creator* creator = behaviour ? behaviour->GetCreator() : nullptr;
    if (!creator) return nullptr;
    JellyItemData record;
    // The world position is turned back into a grid cell, because the record places items by cell.
    record.Position = creator->Grid().GetCoord(position);
    // The cast gives null when the board returned no item or one of another kind; OnUpStarted then
    // leaves the cell without a jelly.
    return dynamic_cast<JellyItem*>(creator->AddItem(record));
}

float JellyItem::Duration() {
    const float duration = _upDuration;
    // Reading clears the value: after a spread the first call returns 0.5 and the next 0, so one
    // spread cannot delay a later rise.
    _upDuration = 0;
    return duration;
}

void JellyItem::Show() {
    _look.Show(GetGameObject());
}

void JellyItem::Hide() {
    _look.Hide(GetGameObject());
}

void JellyItem::OnTeardown() {
    // Leaving the executer first keeps this jelly out of any scan made while the rest of the
    // teardown runs.
    JellyExecuter::Instance().Unregister(this);
    _look.Kill();
    DamageableItem::OnTeardown();
}

void JellyItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_spriteRenderer.Get(), order);
}

void JellyItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0.2f);
}

void JellyItem::OnClick() {
    DamageableItem::OnClick();
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::Jelly));
    // Without an animation component among the children, the click gives only the sound.
    if (auto* animate = GetComponentInChildren<ItemAnimate>()) animate->Execute();
}

} // namespace Vesk::Quillo
