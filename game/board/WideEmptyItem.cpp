/*
 * Runs a wide tile that has a frame but no picture. The template's "Frame" child is cached in
 * OnCreated, and order, enabled state and anchored item changes all restyle that one renderer.
 */
#include "game/board/WideEmptyItem.h"

#include "game/board/ItemLook.h"
#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* WideEmptyItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    Engine::GameObject* container = ItemTemplate::Container(root, true);
    ItemTemplate::Sprite(container, "Frame", "MiddleWide");
    root->AddComponent<WideEmptyItem>();
    return root;
}

void WideEmptyItem::OnCreated() {
    AnchoredItem::OnCreated();
    _blockSpriteRenderer = ItemLook::FindSprite(GetGameObject(), "Frame");
    // The tile starts at zero scale, so it cannot be seen until it is scaled up.
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
}

void WideEmptyItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void WideEmptyItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, true);
}

void WideEmptyItem::OnTeardown() {
    // Both tweeners are killed before the base teardown, so neither keeps animating an object that
    // is going away.
    _showTweener.Kill();
    _hideTweener.Kill();
    AnchoredItem::OnTeardown();
}

void WideEmptyItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_blockSpriteRenderer.Get(), order);
}

void WideEmptyItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    ItemLook::SetAlpha(_blockSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
}

void WideEmptyItem::OnAnchoredItemChanged() {
    // An edge name of "Middle" gives "MiddleWide", the sprite set in the template.
    ItemLook::SetSprite(_blockSpriteRenderer.Get(), ItemLook::EdgeName(*this, false) + "Wide");
}

} // namespace Vesk::Quillo
