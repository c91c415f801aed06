/*
 * Builds and runs a picture tile whose lock flag decides both its match identity and its door
 * sprite. Creation finds the sprites by the names BuildParts gave them, then draws the picture and
 * door from the stored asset and flag. Order and enabled changes restyle those same parts without
 * touching the flag.
 */
#include "game/board/BaseJailItem.h"

#include "game/board/ItemLook.h"
#include "game/board/ItemPictures.h"
#include "game/board/ItemTemplate.h"
#include "game/board/RandomNegativeInt.h"

namespace Vesk::Quillo {

Engine::GameObject* BaseJailItem::BuildParts(Engine::GameObject* root, bool frozen) {
    Engine::GameObject* container = ItemTemplate::Container(root, true);
    Engine::GameObject* block = ItemTemplate::Layer(container, "Block");
    ItemTemplate::Sprite(block, "Background", "SingleBlockBackground", 0);
    ItemTemplate::Sprite(block, "Frame", "SingleBlock", 1);
    ItemTemplate::Sprite(container, "Picture", "", 0, ItemTemplate::PictureScale, true);
    if (frozen) ItemTemplate::Sprite(container, "Freeze", "SingleFreeze", 0, 1, true);
    ItemTemplate::Sprite(container, "Door", "JailDoor", 0, 1, true);
    return container;
}

void BaseJailItem::OnCreated() {
    DamageableItem::OnCreated();
    const Engine::GameObject& root = GetGameObject();
    _blockSpriteRenderer = ItemLook::FindSprite(root, "Frame");
    _backgroundSpriteRenderer = ItemLook::FindSprite(root, "Background");
    _spriteRenderer = ItemLook::FindSprite(root, "Picture");
    _doorSpriteRenderer = ItemLook::FindSprite(root, "Door");
    if (Engine::GameObject* block = ItemLook::FindChild(root, "Block"))
        _blockGroup = block->GetComponent<Engine::SortingGroup>();
    // Zero scale keeps the new tile out of sight until its scale is raised.
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    ResetSprite();
    ShowDoor();
}

void BaseJailItem::SetAsset(const ItemAsset& asset) {
    _asset = asset;
    ResetSprite();
}

void BaseJailItem::ResetSprite() {
    if (auto* picture = _spriteRenderer.Get())
        picture->SetSprite(_asset.SpriteIndex >= 0 ? ItemPictures::Picture(_asset.SpriteIndex) : nullptr);
    // Only the colour is renewed. The current alpha is kept, so redrawing a disabled tile, whose
    // background is at alpha 0, does not bring the background back.
    if (auto* background = _backgroundSpriteRenderer.Get())
        background->SetColor(ItemPictures::BackgroundColor().WithAlpha(background->GetColor().a));
}

// Keys cannot identify a closed tile, since two reads of the same one may differ; IsSame compares
// addresses for that case.
int32_t BaseJailItem::MatchKey() const {
    return _locked ? RandomNegativeInt::Get() : _asset.SpriteIndex;
}

bool BaseJailItem::IsSame(const Item* other) const {
    return _locked ? other == this : IsSameAsUsual(*this, other);
}

void BaseJailItem::SetLocked(bool locked) {
    if (!IsEnabled() || locked == _locked) return;
    _locked = locked;
    ShowDoor();
}

void BaseJailItem::ShowDoor() {
    ItemLook::SetSprite(_doorSpriteRenderer.Get(), _locked ? "JailDoor" : "JailDoorOpen");
}

// Reading clears the wait: with 0.5 stored, the first call returns 0.5 and the next 0, so one
// match is not waited for twice.
float BaseJailItem::MatchDuration() {
    const float duration = _matchDuration;
    _matchDuration = 0;
    return duration;
}

float BaseJailItem::DownDuration() {
    const float duration = _downDuration;
    _downDuration = 0;
    return duration;
}

void BaseJailItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void BaseJailItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, true);
}

void BaseJailItem::OnTeardown() {
    // Both tweens end before the base teardown, so neither goes on driving a tile that is being
    // taken apart.
    _showTweener.Kill();
    _hideTweener.Kill();
    DamageableItem::OnTeardown();
}

// Frame and background move together as one sorting group. With order 10 the block is at 10, the
// picture at 11 and the door at 13, which leaves 12 free between picture and door.
void BaseJailItem::OnOrderChanged(int32_t order) {
    if (auto* block = _blockGroup.Get()) block->SetSortingOrder(order);
    ItemLook::SetOrder(_spriteRenderer.Get(), order + 1);
    ItemLook::SetOrder(_doorSpriteRenderer.Get(), order + 3);
}

void BaseJailItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0.3f);
    ItemLook::SetWhite(_doorSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
    ItemLook::SetAlpha(_blockSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
    // The background vanishes completely on a disabled tile, while frame, picture and door stay
    // faintly visible at 0.3.
    ItemLook::SetAlpha(_backgroundSpriteRenderer.Get(), isEnabled ? 1 : 0);
}

} // namespace Vesk::Quillo
