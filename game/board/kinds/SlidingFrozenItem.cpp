/*
 * Adds an ice sprite to the sliding cell and keeps it in step with the cell's health, order and
 * enabled state. Setting the health shows or hides the ice, while a hit that leaves health 1
 * breaks it with particles, a shake and a sound on the picture cell. When the links between cells
 * change, the picture cell copies its health to the others.
 */
#include "game/board/kinds/SlidingFrozenItem.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"

#include "engine/core/EnumTable.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/items/BlockCells.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/TileEffects.h"

namespace Vesk::Quillo {

Engine::GameObject* SlidingFrozenItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    Engine::GameObject* container = BuildParts(root);
    ItemTemplate::Sprite(container, "Freeze", "SingleFreeze");
    root->AddComponent<SlidingFrozenItem>();
    return root;
}

void SlidingFrozenItem::OnCreated() {
    // Found before the base call, so an override reached from there already has the ice sprite.
    _freezeSpriteRenderer = ItemLook::FindSprite(GetGameObject(), "Freeze");
    BaseSlidingItem::OnCreated();
}

void SlidingFrozenItem::SetHealth(int32_t health) {
    BaseSlidingItem::SetHealth(health);
    ShowIce();
}

void SlidingFrozenItem::ShowIce() {
    // Health 2 shows the ice and health 1 hides it; the value is read back after the base class
    // has stored it.
    if (auto* ice = _freezeSpriteRenderer.Get()) ice->SetEnabled(Health() != 1);
}

void SlidingFrozenItem::EnabledBackgroundItem(bool enabled) {
    BaseSlidingItem::EnabledBackgroundItem(enabled);
    // The ice shows only on the picture cell.
    ItemLook::SetWhite(_freezeSpriteRenderer.Get(), enabled ? 1 : 0);
}

void SlidingFrozenItem::OnOrderChanged(int32_t order) {
    BaseSlidingItem::OnOrderChanged(order);
    // The ice is drawn above the cell's own order: a cell at order 10 puts it at 13.
    ItemLook::SetOrder(_freezeSpriteRenderer.Get(), order + 3);
}

void SlidingFrozenItem::OnIsEnabledChanged(bool isEnabled) {
    BaseSlidingItem::OnIsEnabledChanged(isEnabled);
    // Empty cells are left out, because a value of 1 here would bring back the ice that
    // EnabledBackgroundItem set to 0.
    if (IsOn()) ItemLook::SetWhite(_freezeSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
}

void SlidingFrozenItem::OnAnchoredItemChanged() {
    BaseSlidingItem::OnAnchoredItemChanged();
    // The empty cells always carry the picture's health, so that the whole block dies together.
    if (!IsOn() || (Left() && Right()) || (!Left() && !Right())) return;
    for (const Engine::Ref<AnchoredItem>& cell : BlockCells::Others(*this))
        if (AnchoredItem* other = cell.Get()) other->SetHealth(Health());
}

void SlidingFrozenItem::OnHealthChanged(Item* sender, const DamagingPtr& damaging) {
    BaseSlidingItem::OnHealthChanged(sender, damaging);
    // Going from 2 to 1 breaks the ice; the later step from 1 to 0 returns here and plays nothing.
    if (Health() != 1) return;
    // An earlier shake is stopped before the same tween is used for a new one.
    _tweener.Kill();
    if (!IsOn()) return;
    if (auto* ice = _freezeSpriteRenderer.Get()) ice->SetEnabled(false);
    ParticleCreator::Create(BoardParticles::FreezeDestruct, GetTransform().Position());
    if (auto* background = _backgroundSpriteRenderer.Get())
        TileEffects::Shake(background->GetGameObject(), _tweener);
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::Ice));
}

void SlidingFrozenItem::OnTeardown() {
    // The shake must not outlive the sprite it moves.
    _tweener.Kill();
    BaseSlidingItem::OnTeardown();
}

} // namespace Vesk::Quillo
