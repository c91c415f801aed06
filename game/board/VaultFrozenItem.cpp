/*
 * Puts ice over a vault tile; each override lets the base act and then updates the ice renderer.
 */
#include "game/board/VaultFrozenItem.h"

#include "game/board/ItemLook.h"
#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* VaultFrozenItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root, true);
    root->AddComponent<VaultFrozenItem>();
    return root;
}

// The lookup precedes the base call, so the ice is available to overrides that run during it.
void VaultFrozenItem::OnCreated() {
    _freezeSpriteRenderer = ItemLook::FindSprite(GetGameObject(), "Freeze");
    BaseVaultItem::OnCreated();
}

void VaultFrozenItem::SetHealth(int32_t health) {
    BaseVaultItem::SetHealth(health);
    // Compared with 1 exactly: 2 shows the ice, 1 hides it.
    if (auto* ice = _freezeSpriteRenderer.Get()) ice->SetEnabled(health != 1);
}

// Order 10 puts the ice at 12.
void VaultFrozenItem::OnOrderChanged(int32_t order) {
    BaseVaultItem::OnOrderChanged(order);
    ItemLook::SetOrder(_freezeSpriteRenderer.Get(), order + 2);
}

void VaultFrozenItem::OnIsEnabledChanged(bool isEnabled) {
    BaseVaultItem::OnIsEnabledChanged(isEnabled);
    // Disabling dims the ice to 0.3.
    ItemLook::SetWhite(_freezeSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
}

} // namespace Vesk::Quillo
