/*
 * Runs a wooden board cell from its template to its destruction. CreateTemplate names three sprite
 * children, and OnCreated finds them again by those names, so both lists must change together.
 * Health drives the look: SetHealth switches the barrier sprites through ShowLayers, while
 * OnHealthChanged and Destruct play the break effects through Crack. Each of the three tweens has
 * its own handle, and teardown kills them all.
 */
#include "game/board/kinds/WoodenItem.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"

#include "engine/core/EnumTable.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/NeighborDamaging.h"
#include "game/board/items/TileEffects.h"

namespace Vesk::Quillo {

Engine::GameObject* WoodenItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    Engine::GameObject* container = ItemTemplate::Container(root, true);
    ItemTemplate::Sprite(container, "Plank", "SingleWooden");
    ItemTemplate::Sprite(container, "RightBarrier", "WoodenBarrierRight");
    ItemTemplate::Sprite(container, "LeftBarrier", "WoodenBarrierLeft");
    root->AddComponent<WoodenItem>();
    return root;
}

void WoodenItem::OnCreated() {
    AnchoredItem::OnCreated();
    const Engine::GameObject& root = GetGameObject();
    _spriteRenderer = ItemLook::FindSprite(root, "Plank");
    _rightBarrierSpriteRenderer = ItemLook::FindSprite(root, "RightBarrier");
    _leftBarrierSpriteRenderer = ItemLook::FindSprite(root, "LeftBarrier");
    // At zero scale nothing of the item can be seen until something scales it up.
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    ShowLayers();
}

// The base stores the value first, because ShowLayers reads it back through Health().
void WoodenItem::SetHealth(int32_t health) {
    AnchoredItem::SetHealth(health);
    ShowLayers();
}

// At 3 both barriers show, at 2 only the left one, at any other value just the plank.
void WoodenItem::ShowLayers() {
    const int32_t health = Health();
    if (auto* right = _rightBarrierSpriteRenderer.Get()) right->SetEnabled(health == 3);
    if (auto* left = _leftBarrierSpriteRenderer.Get()) left->SetEnabled(health == 3 || health == 2);
}

// Damage of any other cause is dropped here and never reaches the base class.
void WoodenItem::TakeDamage(const DamagingPtr& damaging) {
    if (!IsCause<NeighborDamaging>(damaging) && !IsCause<BoosterDamaging>(damaging)) return;
    AnchoredItem::TakeDamage(damaging);
}

void WoodenItem::OnHealthChanged(Item* sender, const DamagingPtr& damaging) {
    AnchoredItem::OnHealthChanged(sender, damaging);
    // Going from 3 to 2 cracks here; 0 is left out because Destruct calls Crack itself.
    if (Health() == 2 || Health() == 1) Crack();
}

void WoodenItem::Crack() {
    ParticleCreator::Create(BoardParticles::WoodDestruct, GetTransform().Position());
    TileEffects::Shake(GetGameObject(), _shakeTweener);
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::Wooden));
}

void WoodenItem::OnClick() {
    AnchoredItem::OnClick();
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::Wood));
}

void WoodenItem::Destruct() {
    TileEffects::RemoveCollider(GetGameObject(), TileEffects::ColliderRemoval::Now);
    // Crack uses this object's position and shakes it, so it comes before the base Destruct.
    Crack();
    AnchoredItem::Destruct();
}

void WoodenItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void WoodenItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, true);
}

void WoodenItem::OnTeardown() {
    _shakeTweener.Kill();
    _showTweener.Kill();
    _hideTweener.Kill();
    AnchoredItem::OnTeardown();
}

// Order 10 puts the plank at 10, the right barrier at 11 and the left at 12.
void WoodenItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_spriteRenderer.Get(), order);
    ItemLook::SetOrder(_rightBarrierSpriteRenderer.Get(), order + 1);
    ItemLook::SetOrder(_leftBarrierSpriteRenderer.Get(), order + 2);
}

// Changes the tint only; which barriers are drawn stays with ShowLayers.
void WoodenItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0.2f);
    ItemLook::SetWhite(_rightBarrierSpriteRenderer.Get(), isEnabled ? 1 : 0.1f);
    ItemLook::SetWhite(_leftBarrierSpriteRenderer.Get(), isEnabled ? 1 : 0.1f);
}

// Only the plank follows the edges; the barriers keep their template sprites.
void WoodenItem::OnAnchoredItemChanged() {
    ItemLook::SetSprite(_spriteRenderer.Get(), ItemLook::EdgeName(*this) + "Wooden");
}

} // namespace Vesk::Quillo
