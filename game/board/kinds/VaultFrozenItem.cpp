/*
 * Combines the vault tile with an ice overlay that follows its health, order and enabled state.
 * Setting the health only updates the overlay, while a hit that leaves health 1 plays the break.
 */
#include "game/board/kinds/VaultFrozenItem.h"

#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* VaultFrozenItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    // The flag is true here and false for the plain vault tile; OnCreated relies on a "Freeze"
    // sprite being among the parts.
    BuildParts(root, true);
    root->AddComponent<VaultFrozenItem>();
    return root;
}

void VaultFrozenItem::OnCreated() {
    // The overlay is bound first, so a health or order change during the base call has a sprite to
    // work on.
    _ice.Bind(ItemLook::FindSprite(GetGameObject(), "Freeze"));
    BaseVaultItem::OnCreated();
}

void VaultFrozenItem::SetHealth(int32_t health) {
    BaseVaultItem::SetHealth(health);
    _ice.ShowFor(health);
}

void VaultFrozenItem::OnHealthChanged(Item* sender, const DamagingPtr& damaging) {
    // A shake still running from an earlier crack must not fight the next one.
    _ice.Kill();
    BaseVaultItem::OnHealthChanged(sender, damaging);
    // The step from 2 to 1 breaks the ice; the step from 1 to 0 does not.
    if (Health() == 1) _ice.Break(GetGameObject(), AudioService());
}

void VaultFrozenItem::OnOrderChanged(int32_t order) {
    BaseVaultItem::OnOrderChanged(order);
    // Between the picture and the door.
    ItemLook::SetOrder(_ice.Renderer(), order + 2);
}

void VaultFrozenItem::OnIsEnabledChanged(bool isEnabled) {
    BaseVaultItem::OnIsEnabledChanged(isEnabled);
    ItemLook::SetWhite(_ice.Renderer(), isEnabled ? 1 : 0.3f);
}

void VaultFrozenItem::OnTeardown() {
    _ice.Kill();
    BaseVaultItem::OnTeardown();
}

} // namespace Vesk::Quillo
