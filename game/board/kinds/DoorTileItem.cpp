/*
 * Runs a picture tile whose door decides whether it can be matched or hit. OnMatchedItemChanged
 * opens the door and OnDropped closes it, both through SetLocked, which drives the animator and
 * the sound; each also stores a wait that MatchDuration or DownDuration hands out once. MatchKey,
 * IsSame and TakeDamage read the same _locked flag, so matching and damage change together with
 * the door. What differs between door kinds comes from the DoorTileLook passed in, of which only a
 * reference is kept.
 */
#include "game/board/kinds/DoorTileItem.h"
#include "game/board/effects/ParticleCreator.h"

#include "game/board/items/ItemAnimate.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/NeighborDamaging.h"
#include "game/board/items/TileEffects.h"
#include "game/board/records/RandomNegativeInt.h"

namespace Vesk::Quillo {

Engine::GameObject*
DoorTileItem::BuildParts(Engine::GameObject* root, bool frozen, const DoorTileLook& look,
                         std::shared_ptr<const Engine::AnimatorController> doorController) {
    Engine::GameObject* container = ItemTemplate::Container(root, true);
    // Background and frame share a layer with their own orders 0 and 1, so OnOrderChanged moves
    // both by setting one number on the layer's sorting group.
    Engine::GameObject* block = ItemTemplate::Layer(container, "Block");
    ItemTemplate::Sprite(block, "Background", "SingleBlockBackground", 0);
    ItemTemplate::Sprite(block, "Frame", "SingleBlock", 1);
    ItemTemplate::Sprite(container, "Picture", "", 0, ItemTemplate::PictureScale, true);
    if (frozen) ItemTemplate::Sprite(container, "Freeze", "SingleFreeze", 0, 1, true);
    Engine::SpriteRenderer* door = ItemTemplate::Sprite(container, "Door", look.ClosedDoor, 0, 1, true);
    door->GetGameObject().AddComponent<Engine::Animator>()->SetController(std::move(doorController));
    return container;
}

void DoorTileItem::OnCreated() {
    DamageableItem::OnCreated();
    const Engine::GameObject& root = GetGameObject();
    _blockSpriteRenderer = ItemLook::FindSprite(root, "Frame");
    _backgroundSpriteRenderer = ItemLook::FindSprite(root, "Background");
    _spriteRenderer = ItemLook::FindSprite(root, "Picture");
    _doorSpriteRenderer = ItemLook::FindSprite(root, "Door");
    if (Engine::GameObject* block = ItemLook::FindChild(root, "Block"))
        _blockGroup = block->GetComponent<Engine::SortingGroup>();
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    _animator = root.GetComponentInChildren<Engine::Animator>(true);
    ResetSprite();
}

void DoorTileItem::SetAsset(const ItemAsset& asset) {
    _asset = asset;
    ResetSprite();
}

void DoorTileItem::ResetSprite() {
    if (auto* picture = _spriteRenderer.Get())
        picture->SetSprite(_asset.SpriteIndex >= 0 ? ItemPictures::Picture(_asset.SpriteIndex) : nullptr);
    // Only the colour changes here: the alpha is kept, since OnIsEnabledChanged sets it to 0 in a
    // preview row.
    if (auto* background = _backgroundSpriteRenderer.Get())
        background->SetColor(ItemPictures::BackgroundColor().WithAlpha(background->GetColor().a));
}

int32_t DoorTileItem::MatchKey() const {
    // A negative key can't equal the index of a real picture, so a closed tile never pairs by key
    // with an open one showing the same picture.
    return _locked ? RandomNegativeInt::Get() : _asset.SpriteIndex;
}

bool DoorTileItem::IsSame(const Item* other) const {
    return _locked ? other == this : IsSameAsUsual(*this, other);
}

void DoorTileItem::SetLocked(bool locked) {
    // Leaves _locked untouched too, so a tile that starts closed stays closed until it is enabled.
    if (!IsEnabled()) return;
    if (locked != _locked) {
        if (Engine::Animator* animator = _animator.Get()) {
            animator->SetBool(std::string(TileEffects::IsOpen), !locked);
            animator->Evaluate(); // the door shows its new state now, not a frame later
        }
        TileEffects::Play(AudioService(), AudioType::DoorOpen);
    }
    _locked = locked;
}

void DoorTileItem::TakeDamage(const DamagingPtr& damaging) {
    // The door must be open before a match's hit arrives, or the hit is lost.
    if (_locked || IsCause<NeighborDamaging>(damaging)) return;
    DamageableItem::TakeDamage(damaging);
}

void DoorTileItem::OnMatchedItemChanged(const std::vector<Item*>& items) {
    if (items.empty()) return;
    SetLocked(false);
    // Set on every match, even if the door was already open; OnDropped asks for its wait only when
    // it finds the door open.
    _matchDuration = DoorDuration;
}

void DoorTileItem::OnDropped(bool changed) {
    if (!changed || _locked) return;
    SetLocked(true);
    _downDuration = DoorDuration;
}

void DoorTileItem::OnClick() {
    DamageableItem::OnClick();
    TileEffects::PlaySfx(AudioService(), _look.ClickSound);
    if (auto* animate = GetComponentInChildren<ItemAnimate>()) animate->Execute();
}

void DoorTileItem::Destruct() {
    // A second call while the object is already going would repeat the particles and the sound.
    if (IsDestroyed() || GetGameObject().IsDestroyPending()) return;
    TileEffects::RemoveCollider(GetGameObject(), TileEffects::ColliderRemoval::EndOfFrame);
    ParticleCreator::Create(_look.DestructEffect, GetTransform().Position());
    // Both door kinds break with the jail's sound.
    TileEffects::PlaySfx(AudioService(), AudioType::JailDestruct);
    DamageableItem::Destruct();
}

float DoorTileItem::MatchDuration() {
    // Read and cleared: after a match the first call gives 0.3 and the next one gives 0.
    const float duration = _matchDuration;
    _matchDuration = 0;
    return duration;
}

float DoorTileItem::DownDuration() {
    const float duration = _downDuration;
    _downDuration = 0;
    return duration;
}

void DoorTileItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void DoorTileItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, true);
}

void DoorTileItem::OnTeardown() {
    _showTweener.Kill();
    _hideTweener.Kill();
    DamageableItem::OnTeardown();
}

void DoorTileItem::OnOrderChanged(int32_t order) {
    if (auto* block = _blockGroup.Get()) block->SetSortingOrder(order);
    ItemLook::SetOrder(_spriteRenderer.Get(), order + 1);
    // Order + 2 is left free for the ice of a frozen kind: with order 10 the picture is at 11, the
    // ice at 12 and the door at 13.
    ItemLook::SetOrder(_doorSpriteRenderer.Get(), order + 3);
}

void DoorTileItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0.3f);
    ItemLook::SetWhite(_doorSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
    ItemLook::SetAlpha(_blockSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
    ItemLook::SetAlpha(_backgroundSpriteRenderer.Get(), isEnabled ? 1 : 0);
}

} // namespace Vesk::Quillo
