/*
 * Puts an ice overlay on the plain picture tile and keeps the two in step. The overrides let
 * BaseDefaultItem act first and then pass the same change on to _ice, except OnCreated and
 * OnTeardown, where the overlay goes first.
 */
#include "game/board/kinds/FrozenItem.h"

#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* FrozenItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    Engine::GameObject* container = BuildParts(root);
    ItemTemplate::Sprite(container, "Freeze", "SingleFreeze", 0, 1, true);
    root->AddComponent<FrozenItem>();
    return root;
}

void FrozenItem::OnCreated() {
    // Bound before the base runs, so an override it may call already finds the renderer.
    _ice.Bind(ItemLook::FindSprite(GetGameObject(), "Freeze"));
    BaseDefaultItem::OnCreated();
}

void FrozenItem::SetHealth(int32_t health) {
    BaseDefaultItem::SetHealth(health);
    _ice.ShowFor(health);
}

void FrozenItem::OnHealthChanged(Item* sender, const DamagingPtr& damaging) {
    BaseDefaultItem::OnHealthChanged(sender, damaging);
    // Falling from 2 to 1 breaks the ice; the last hit, from 1 to 0, does not break it again.
    if (Health() == 1) _ice.Break(GetGameObject(), AudioService());
}

void FrozenItem::OnOrderChanged(int32_t order) {
    BaseDefaultItem::OnOrderChanged(order);
    ItemLook::SetOrder(_ice.Renderer(), order + 2);
}

void FrozenItem::OnIsEnabledChanged(bool isEnabled) {
    BaseDefaultItem::OnIsEnabledChanged(isEnabled);
    ItemLook::SetWhite(_ice.Renderer(), isEnabled ? 1 : 0.5f);
}

void FrozenItem::OnAnchoredItemChanged() {
    BaseDefaultItem::OnAnchoredItemChanged();
    ItemLook::SetSprite(_ice.Renderer(), ItemLook::EdgeName(*this) + "Freeze");
}

void FrozenItem::OnTeardown() {
    _ice.Kill();
    BaseDefaultItem::OnTeardown();
}

} // namespace Vesk::Quillo
