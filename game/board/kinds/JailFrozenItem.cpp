/*
 * Joins the jail tile with the ice overlay, so the picture has two covers: the door, which blocks
 * hits while closed, and the ice, which goes when health reaches 1. Health reaches the overlay by
 * two ways: SetHealth decides whether the ice shows, and OnHealthChanged breaks it.
 */
#include "game/board/kinds/JailFrozenItem.h"

#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* JailFrozenItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    // Passing true asks for the "Freeze" sprite, which OnCreated looks up by name.
    BuildParts(root, true);
    root->AddComponent<JailFrozenItem>();
    return root;
}

void JailFrozenItem::OnCreated() {
    _ice.Bind(ItemLook::FindSprite(GetGameObject(), "Freeze"));
    BaseJailItem::OnCreated();
}

void JailFrozenItem::SetHealth(int32_t health) {
    BaseJailItem::SetHealth(health);
    _ice.ShowFor(health);
}

void JailFrozenItem::OnHealthChanged(Item* sender, const DamagingPtr& damaging) {
    // A shake still running from an earlier crack must not fight the next one.
    _ice.Kill();
    BaseJailItem::OnHealthChanged(sender, damaging);
    if (Health() == 1) _ice.Break(GetGameObject(), AudioService());
}

void JailFrozenItem::OnOrderChanged(int32_t order) {
    BaseJailItem::OnOrderChanged(order);
    // Between the picture and the door.
    ItemLook::SetOrder(_ice.Renderer(), order + 2);
}

void JailFrozenItem::OnIsEnabledChanged(bool isEnabled) {
    BaseJailItem::OnIsEnabledChanged(isEnabled);
    ItemLook::SetWhite(_ice.Renderer(), isEnabled ? 1 : 0.3f);
}

void JailFrozenItem::OnTeardown() {
    // The shake turns the tile itself, so it is stopped before the base teardown.
    _ice.Kill();
    BaseJailItem::OnTeardown();
}

} // namespace Vesk::Quillo
