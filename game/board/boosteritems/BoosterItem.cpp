/*
 * Runs a special item from trigger to removal. Execute is the one entry to the effect, which
 * OnExecuted supplies, and Destruct leads there too. The object itself goes away through
 * OnCompleted, so an effect that never calls it leaves the item on the board.
 */
#include "game/board/boosteritems/BoosterItem.h"

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/container/Creator.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/items/ElasticItemAnimate.h"
#include "game/board/items/IItemBehaviour.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/NeighborDamaging.h"

namespace Vesk::Quillo {

Engine::GameObject* BoosterItem::BuildParts(Engine::GameObject* root, const std::string& spriteName,
                                            bool clickAnimation) {
    Engine::GameObject* container = ItemTemplate::Container(root, false);
    auto* body = Engine::GameObject::Create("Body", container);
    if (clickAnimation) body->AddComponent<ElasticItemAnimate>();
    ItemTemplate::Sprite(body, "Sprite", spriteName);
    return container;
}

bool BoosterItem::Execute() {
    if (_isExecuted) return false;
    // Set before the effect starts, so a call that comes back here during OnExecuted returns false
    // instead of starting it again.
    _isExecuted = true;
    RemoveBoxCollider();
    const Outcome outcome = OnExecuted();
    if (Executed.HasListeners()) Executed.Raise(this, BoosterItemEventArgs{outcome.Duration});
    return outcome.Handled;
}

// The result is dropped: once the item has gone off, further calls do nothing.
void BoosterItem::Destruct() {
    Execute();
}

void BoosterItem::TakeDamage(const DamagingPtr& damaging) {
    if (IsCause<NeighborDamaging>(damaging)) return;
    DamageableItem::TakeDamage(damaging);
}

void BoosterItem::DestructItem(Item* item) {
    // The cast gives null for a null item and for one that takes no damage, and both are skipped.
    if (auto* damageable = dynamic_cast<IDamageable*>(item)) damageable->TakeDamage(BoosterDamaging::Make());
}

void BoosterItem::RemoveBoxCollider() {
    if (auto* collider = GetGameObject().GetComponent<Engine::BoxCollider2D>()) Engine::Destroy(collider);
}

void BoosterItem::OnCompleted(const BoosterItemEventArgs& args) {
    // Set before the event, so listeners already see IsCompleted() as true.
    _isCompleted = true;
    Completed.Raise(this, args);
    // Names the base explicitly: this class's own Destruct would only call Execute, which returns
    // false by now, and the object would stay.
    BaseBehaviour::Destruct();
}

// The parent search also serves a behaviour that has no creator; the result can still be null.
Creator* BoosterItem::BoardCreator() const {
    if (IItemBehaviour* behaviour = Behaviour())
        if (Creator* creator = behaviour->GetCreator()) return creator;
    return GetComponentInParent<Creator>();
}

Coord BoosterItem::BoardCoord() {
    Creator* creator = BoardCreator();
    return creator ? creator->GetCoord(this) : Coord::Default;
}

// An item without a behaviour ignores clicks.
bool BoosterItem::CanExecuteOnClick() const {
    IItemBehaviour* behaviour = Behaviour();
    return behaviour && behaviour->Interactable();
}

void BoosterItem::PlaySfx(AudioType type) {
    AudioService().PlaySfx(Engine::ToUnderlying(type));
}

void BoosterItem::PlaySound(AudioType type) {
    AudioService().Play(Engine::ToUnderlying(type));
}

void BoosterItem::OnCreated() {
    DamageableItem::OnCreated();
    _spriteRenderer = ItemLook::FindSprite(GetGameObject(), "Sprite");
    // Show and Hide work through this look, so binding comes first.
    _look.Bind(GetGameObject());
}

void BoosterItem::Show() {
    _look.Show(GetGameObject());
}

void BoosterItem::Hide() {
    _look.Hide(GetGameObject());
}

void BoosterItem::OnTeardown() {
    // Stops the look's animations before the base teardown.
    _look.Kill();
    DamageableItem::OnTeardown();
}

void BoosterItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_spriteRenderer.Get(), order);
}

void BoosterItem::OnIsEnabledChanged(bool isEnabled) {
    DamageableItem::OnIsEnabledChanged(isEnabled);
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0.2f);
}

} // namespace Vesk::Quillo
