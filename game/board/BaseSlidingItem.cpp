/*
 * Draws one cell of a sliding block and switches its match identity with the on flag. An on cell
 * matches by its picture index; an off cell answers with a private key drawn at creation and
 * equals only itself. Setting the flag or a non-empty asset runs through EnabledBackgroundItem,
 * which keeps picture and background in step with the flag.
 */
#include "game/board/BaseSlidingItem.h"

#include "game/board/ItemLook.h"
#include "game/board/ItemPictures.h"
#include "game/board/ItemTemplate.h"
#include "game/board/RandomNegativeInt.h"

namespace Vesk::Quillo {

Engine::GameObject* BaseSlidingItem::BuildParts(Engine::GameObject* root) {
    Engine::GameObject* container = ItemTemplate::Container(root, true);
    ItemTemplate::Sprite(container, "Frame", "MiddleSliding");
    ItemTemplate::Sprite(container, "Background", "SingleSlidingBackground");
    ItemTemplate::Sprite(container, "Picture", "", 0, ItemTemplate::PictureScale);
    return container;
}

void BaseSlidingItem::OnCreated() {
    AnchoredItem::OnCreated();
    const Engine::GameObject& root = GetGameObject();
    _blockSpriteRenderer = ItemLook::FindSprite(root, "Frame");
    _backgroundSpriteRenderer = ItemLook::FindSprite(root, "Background");
    _spriteRenderer = ItemLook::FindSprite(root, "Picture");
    // Drawn once and kept, so an empty cell gives the same key at every read.
    _emptyKey = RandomNegativeInt::Get();
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    ResetSprite();
}

void BaseSlidingItem::SetAsset(const ItemAsset& asset) {
    _asset = asset;
    // The asset is already stored here, so an on cell's match key becomes negative at once while
    // the old picture stays; a later ResetSprite would clear it.
    if (_asset.SpriteIndex < 0) return;
    ResetSprite();
    // Applies the flag again after the picture change, so a new picture on an off cell stays
    // hidden.
    EnabledBackgroundItem(_isOn);
}

void BaseSlidingItem::ResetSprite() {
    if (auto* picture = _spriteRenderer.Get())
        picture->SetSprite(_asset.SpriteIndex >= 0 ? ItemPictures::Picture(_asset.SpriteIndex) : nullptr);
}

int32_t BaseSlidingItem::MatchKey() const {
    return _isOn ? _asset.SpriteIndex : _emptyKey;
}

bool BaseSlidingItem::IsSame(const Item* other) const {
    return _isOn ? IsSameAsUsual(*this, other) : other == this;
}

void BaseSlidingItem::SetIsOn(bool isOn) {
    _isOn = isOn;
    EnabledBackgroundItem(isOn);
}

void BaseSlidingItem::EnabledBackgroundItem(bool enabled) {
    ItemLook::SetAlpha(_backgroundSpriteRenderer.Get(), enabled ? 1 : 0);
    ItemLook::SetWhite(_spriteRenderer.Get(), enabled ? 1 : 0);
}

void BaseSlidingItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void BaseSlidingItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, false);
}

void BaseSlidingItem::OnTeardown() {
    _showTweener.Kill();
    _hideTweener.Kill();
    AnchoredItem::OnTeardown();
}

// With order 5 the frame is at 5, the background at 6 and the picture at 7, so the picture is
// never covered by its own cell.
void BaseSlidingItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_blockSpriteRenderer.Get(), order);
    ItemLook::SetOrder(_backgroundSpriteRenderer.Get(), order + 1);
    ItemLook::SetOrder(_spriteRenderer.Get(), order + 2);
}

void BaseSlidingItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    // An empty cell keeps its picture hidden whatever its row.
    if (_isOn) {
        ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0.3f);
        ItemLook::SetAlpha(_backgroundSpriteRenderer.Get(), isEnabled ? 1 : 0.1f);
    }
    // Outside the test above because the frame is drawn for empty cells too and has to dim with
    // its row.
    ItemLook::SetAlpha(_blockSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
}

// The frame follows the cell's place in its block: an edge name of "Middle" would give
// "MiddleSliding", the sprite the template starts with.
void BaseSlidingItem::OnAnchoredItemChanged() {
    ItemLook::SetSprite(_blockSpriteRenderer.Get(), ItemLook::EdgeName(*this, false) + "Sliding");
}

} // namespace Vesk::Quillo
