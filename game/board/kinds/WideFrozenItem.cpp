/*
 * Lays an ice sprite over the picture cell of a wide block and removes it when a hit leaves health
 * 1. Setting the health switches the ice silently, whereas a hit also plays particles, a shake and
 * a sound. Order and enabled changes go to the base class first and then to the ice.
 */
#include "game/board/kinds/WideFrozenItem.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"

#include "engine/core/EnumTable.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/TileEffects.h"

namespace Vesk::Quillo {

Engine::GameObject* WideFrozenItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    Engine::GameObject* container = BuildParts(root);
    ItemTemplate::Sprite(container, "Freeze", "SingleFreeze");
    root->AddComponent<WideFrozenItem>();
    return root;
}

void WideFrozenItem::OnCreated() {
    // The ice is looked up before the base call, so overrides that run during it can already use
    // the sprite.
    _freezeSpriteRenderer = ItemLook::FindSprite(GetGameObject(), "Freeze");
    BaseWideItem::OnCreated();
}

void WideFrozenItem::SetHealth(int32_t health) {
    BaseWideItem::SetHealth(health);
    // Any health other than 1 shows the ice, so setting 2 turns it on and 1 turns it off.
    if (auto* ice = _freezeSpriteRenderer.Get()) ice->SetEnabled(health != 1);
}

void WideFrozenItem::OnOrderChanged(int32_t order) {
    BaseWideItem::OnOrderChanged(order);
    // The ice sits two steps above the cell's order: order 10 puts it at 12.
    ItemLook::SetOrder(_freezeSpriteRenderer.Get(), order + 2);
}

void WideFrozenItem::OnIsEnabledChanged(bool isEnabled) {
    BaseWideItem::OnIsEnabledChanged(isEnabled);
    ItemLook::SetWhite(_freezeSpriteRenderer.Get(), isEnabled ? 1 : 0.5f);
}

void WideFrozenItem::OnHealthChanged(Item* sender, const DamagingPtr& damaging) {
    BaseWideItem::OnHealthChanged(sender, damaging);
    // Only the step down to 1 breaks the ice; at 0 the base class has already handled the hit and
    // nothing is added.
    if (Health() != 1) return;
    if (auto* ice = _freezeSpriteRenderer.Get()) ice->SetEnabled(false);
    ParticleCreator::Create(BoardParticles::FreezeDestruct, GetTransform().Position());
    // The shake moves the whole cell, and its tween is kept so that teardown can stop it.
    TileEffects::Shake(GetGameObject(), _tweener);
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::Ice));
}

void WideFrozenItem::OnTeardown() {
    _tweener.Kill();
    BaseWideItem::OnTeardown();
}

} // namespace Vesk::Quillo
