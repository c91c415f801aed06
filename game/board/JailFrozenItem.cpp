/*
 * Puts ice over a jail tile, extending the base's handling of health, order and enabled state.
 */
#include "game/board/JailFrozenItem.h"

#include "game/board/ItemLook.h"
#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* JailFrozenItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root, true);
    root->AddComponent<JailFrozenItem>();
    return root;
}

// Finding the ice before the base runs means overrides called during the base's OnCreated can
// already use it.
void JailFrozenItem::OnCreated() {
    _freezeSpriteRenderer = ItemLook::FindSprite(GetGameObject(), "Freeze");
    BaseJailItem::OnCreated();
}

void JailFrozenItem::SetHealth(int32_t health) {
    BaseJailItem::SetHealth(health);
    // The ice is off only at health 1.
    if (auto* ice = _freezeSpriteRenderer.Get()) ice->SetEnabled(health != 1);
}

// Order 10 puts the ice at 12.
void JailFrozenItem::OnOrderChanged(int32_t order) {
    BaseJailItem::OnOrderChanged(order);
    ItemLook::SetOrder(_freezeSpriteRenderer.Get(), order + 2);
}

void JailFrozenItem::OnIsEnabledChanged(bool isEnabled) {
    BaseJailItem::OnIsEnabledChanged(isEnabled);
    // Disabling dims the ice to 0.3.
    ItemLook::SetWhite(_freezeSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
}

} // namespace Vesk::Quillo
