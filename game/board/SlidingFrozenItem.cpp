/*
 * Adds ice to a sliding block's cell. Health decides whether the ice renderer is enabled, while
 * its whiteness depends on the cell's background state and on the enabled state.
 */
#include "game/board/SlidingFrozenItem.h"

#include "game/board/ItemLook.h"
#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* SlidingFrozenItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    Engine::GameObject* container = BuildParts(root);
    ItemTemplate::Sprite(container, "Freeze", "SingleFreeze");
    root->AddComponent<SlidingFrozenItem>();
    return root;
}

// The ice is found first, so overrides that the base's OnCreated may call can reach it.
void SlidingFrozenItem::OnCreated() {
    _freezeSpriteRenderer = ItemLook::FindSprite(GetGameObject(), "Freeze");
    BaseSlidingItem::OnCreated();
}

void SlidingFrozenItem::SetHealth(int32_t health) {
    BaseSlidingItem::SetHealth(health);
    // Runs after the base call because ShowIce reads Health() instead of taking the new value.
    ShowIce();
}

void SlidingFrozenItem::ShowIce() {
    if (auto* ice = _freezeSpriteRenderer.Get()) ice->SetEnabled(Health() != 1);
}

void SlidingFrozenItem::EnabledBackgroundItem(bool enabled) {
    BaseSlidingItem::EnabledBackgroundItem(enabled);
    // The ice shows only on the picture cell.
    ItemLook::SetWhite(_freezeSpriteRenderer.Get(), enabled ? 1 : 0);
}

// Order 10 puts the ice at 13.
void SlidingFrozenItem::OnOrderChanged(int32_t order) {
    BaseSlidingItem::OnOrderChanged(order);
    ItemLook::SetOrder(_freezeSpriteRenderer.Get(), order + 3);
}

void SlidingFrozenItem::OnIsEnabledChanged(bool isEnabled) {
    BaseSlidingItem::OnIsEnabledChanged(isEnabled);
    // Without the IsOn test, enabling a cell whose ice was set to 0 would bring it back to 1.
    if (IsOn()) ItemLook::SetWhite(_freezeSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
}

} // namespace Vesk::Quillo
