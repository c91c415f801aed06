/*
 * Builds and drives a wide tile drawn with three sprites: a frame, a background and a picture.
 * OnCreated finds by name the sprites that BuildParts made, so the names in both must agree.
 * Changes of asset, order, enabled state and anchored item then restyle those cached renderers,
 * while Show and Hide each run their own tweener.
 */
#include "game/board/BaseWideItem.h"

#include "game/board/ItemLook.h"
#include "game/board/ItemPictures.h"
#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* BaseWideItem::BuildParts(Engine::GameObject* root) {
    Engine::GameObject* container = ItemTemplate::Container(root, true);
    ItemTemplate::Sprite(container, "Frame", "MiddleWide");
    ItemTemplate::Sprite(container, "Background", "SingleWideBackground");
    ItemTemplate::Sprite(container, "Picture", "", 0, ItemTemplate::PictureScale);
    return container;
}

void BaseWideItem::OnCreated() {
    AnchoredItem::OnCreated();
    const Engine::GameObject& root = GetGameObject();
    _blockSpriteRenderer = ItemLook::FindSprite(root, "Frame");
    _backgroundSpriteRenderer = ItemLook::FindSprite(root, "Background");
    _spriteRenderer = ItemLook::FindSprite(root, "Picture");
    // At zero scale the tile stays invisible until something scales it up.
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    // Must follow the lookups above: an asset set before the picture renderer was found is applied
    // here.
    ResetSprite();
}

void BaseWideItem::SetAsset(const ItemAsset& asset) {
    _asset = asset;
    ResetSprite();
    OnAnchoredItemChanged();
}

void BaseWideItem::ResetSprite() {
    // An index of 0 or more picks a picture and a negative one clears the sprite; with no renderer
    // nothing happens.
    if (auto* picture = _spriteRenderer.Get())
        picture->SetSprite(_asset.SpriteIndex >= 0 ? ItemPictures::Picture(_asset.SpriteIndex) : nullptr);
}

void BaseWideItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void BaseWideItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, false);
}

void BaseWideItem::OnTeardown() {
    _showTweener.Kill();
    _hideTweener.Kill();
    AnchoredItem::OnTeardown();
}

// Order 10 gives 10 to the frame and the background and 11 to the picture.
void BaseWideItem::OnOrderChanged(int32_t order) {
    // The background sits on the frame, under the picture.
    ItemLook::SetOrder(_blockSpriteRenderer.Get(), order);
    ItemLook::SetOrder(_backgroundSpriteRenderer.Get(), order);
    ItemLook::SetOrder(_spriteRenderer.Get(), order + 1);
}

void BaseWideItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0.3f);
    ItemLook::SetAlpha(_blockSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
    ItemLook::SetAlpha(_backgroundSpriteRenderer.Get(), isEnabled ? 1 : 0.1f);
}

void BaseWideItem::OnAnchoredItemChanged() {
    ItemLook::SetSprite(_blockSpriteRenderer.Get(), ItemLook::EdgeName(*this, false) + "Wide");
}

} // namespace Vesk::Quillo
