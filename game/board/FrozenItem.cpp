/*
 * Lays an ice sprite over a default tile: each override runs the base's version and also updates
 * the ice.
 */
#include "game/board/FrozenItem.h"

#include "game/board/ItemLook.h"
#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* FrozenItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    Engine::GameObject* container = BuildParts(root);
    ItemTemplate::Sprite(container, "Freeze", "SingleFreeze", 0, 1, true);
    root->AddComponent<FrozenItem>();
    return root;
}

// The ice is looked up first, so an override reached from the base's OnCreated already finds it.
void FrozenItem::OnCreated() {
    _freezeSpriteRenderer = ItemLook::FindSprite(GetGameObject(), "Freeze");
    BaseDefaultItem::OnCreated();
}

void FrozenItem::SetHealth(int32_t health) {
    BaseDefaultItem::SetHealth(health);
    // Health 2 turns the ice on and 1 turns it off.
    if (auto* ice = _freezeSpriteRenderer.Get()) ice->SetEnabled(health != 1);
}

// Order 10 puts the ice at 12.
void FrozenItem::OnOrderChanged(int32_t order) {
    BaseDefaultItem::OnOrderChanged(order);
    ItemLook::SetOrder(_freezeSpriteRenderer.Get(), order + 2);
}

void FrozenItem::OnIsEnabledChanged(bool isEnabled) {
    BaseDefaultItem::OnIsEnabledChanged(isEnabled);
    ItemLook::SetWhite(_freezeSpriteRenderer.Get(), isEnabled ? 1 : 0.5f);
}

void FrozenItem::OnAnchoredItemChanged() {
    BaseDefaultItem::OnAnchoredItemChanged();
    // An edge name of "Single" gives "SingleFreeze", the sprite the template starts with.
    ItemLook::SetSprite(_freezeSpriteRenderer.Get(), ItemLook::EdgeName(*this) + "Freeze");
}

} // namespace Vesk::Quillo
