/*
 * Builds and runs a picture tile behind an animated door that opens on a match and closes again
 * after a drop that changed something. The lock flag decides the match key, the comparison and
 * whether damage gets through, and the animator is told of each change. Opening and closing each
 * leave a wait time, which the duration methods hand out once and clear. A tile in a preview row
 * ignores lock changes and shows its disabled overlay instead of its picture and door.
 */
#include "game/board/BaseVaultItem.h"

#include "game/board/ItemAnimate.h"
#include "game/board/ItemLook.h"
#include "game/board/ItemPictures.h"
#include "game/board/ItemTemplate.h"
#include "game/board/NeighborDamaging.h"
#include "game/board/RandomNegativeInt.h"
#include "game/board/TileEffects.h"

namespace Vesk::Quillo {

Engine::GameObject* BaseVaultItem::BuildParts(Engine::GameObject* root, bool frozen) {
    Engine::GameObject* container = ItemTemplate::Container(root, true);
    Engine::GameObject* block = ItemTemplate::Layer(container, "Block");
    ItemTemplate::Sprite(block, "Background", "SingleBlockBackground", 0);
    ItemTemplate::Sprite(block, "Frame", "SingleBlock", 1);
    ItemTemplate::Sprite(container, "Picture", "", 0, ItemTemplate::PictureScale, true);
    if (frozen) ItemTemplate::Sprite(container, "Freeze", "SingleFreeze", 0, 1, true);
    Engine::SpriteRenderer* door = ItemTemplate::Sprite(container, "Door", "VaultDoor", 0, 1, true);
    // Created on the first build and shared by every later one, so vaults do not each make their
    // own controller.
    static const std::shared_ptr<const Engine::AnimatorController> doorController =
        TileEffects::DoorController("VaultDoor", "VaultDoorOpen");
    door->GetGameObject().AddComponent<Engine::Animator>()->SetController(doorController);
    ItemTemplate::Sprite(container, "Disabled", "VaultDisabled", 0, 1, true);
    return container;
}

void BaseVaultItem::OnCreated() {
    DamageableItem::OnCreated();
    const Engine::GameObject& root = GetGameObject();
    _blockSpriteRenderer = ItemLook::FindSprite(root, "Frame");
    _backgroundSpriteRenderer = ItemLook::FindSprite(root, "Background");
    _spriteRenderer = ItemLook::FindSprite(root, "Picture");
    _doorSpriteRenderer = ItemLook::FindSprite(root, "Door");
    _disabledBackgroundRenderer = ItemLook::FindSprite(root, "Disabled");
    // The overlay starts hidden; OnIsEnabledChanged raises it to 0.3 when the tile is disabled.
    ItemLook::SetWhite(_disabledBackgroundRenderer.Get(), 0);
    if (Engine::GameObject* block = ItemLook::FindChild(root, "Block"))
        _blockGroup = block->GetComponent<Engine::SortingGroup>();
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    // BuildParts puts the animator on the "Door" part, not on the root, so the search has to go
    // through the children.
    _animator = root.GetComponentInChildren<Engine::Animator>(true);
    ResetSprite();
}

void BaseVaultItem::SetAsset(const ItemAsset& asset) {
    _asset = asset;
    ResetSprite();
}

void BaseVaultItem::ResetSprite() {
    if (auto* picture = _spriteRenderer.Get())
        picture->SetSprite(_asset.SpriteIndex >= 0 ? ItemPictures::Picture(_asset.SpriteIndex) : nullptr);
    if (auto* background = _backgroundSpriteRenderer.Get())
        background->SetColor(ItemPictures::BackgroundColor().WithAlpha(background->GetColor().a));
}

// A closed vault draws a negative key at each read, so its key must not be stored and compared
// later; IsSame recognises the tile by address.
int32_t BaseVaultItem::MatchKey() const {
    return _locked ? RandomNegativeInt::Get() : _asset.SpriteIndex;
}

bool BaseVaultItem::IsSame(const Item* other) const {
    return _locked ? other == this : IsSameAsUsual(*this, other);
}

void BaseVaultItem::SetLocked(bool locked) {
    // In a preview row the flag itself stays as it was, not just the door's look.
    if (!IsEnabled()) return;
    if (locked != _locked) {
        if (Engine::Animator* animator = _animator.Get()) {
            // The animator's parameter means open, the reverse of the lock flag.
            animator->SetBool(std::string(TileEffects::IsOpen), !locked);
            animator->Evaluate(); // the door shows its new state now, not a frame later
        }
        // Plays on closing as well as on opening, and even when no animator was found.
        TileEffects::Play(AudioService(), AudioType::DoorOpen);
    }
    // Stored last, because the test above needs the old value to tell a real change from a repeat.
    _locked = locked;
}

void BaseVaultItem::TakeDamage(const DamagingPtr& damaging) {
    // Only an open vault can be hurt, and a hit caused by a neighbour never counts, open or not.
    if (_locked || IsCause<NeighborDamaging>(damaging)) return;
    DamageableItem::TakeDamage(damaging);
}

void BaseVaultItem::OnMatchedItemChanged(const std::vector<Item*>& items) {
    if (items.empty()) return;
    SetLocked(false);
    // Set even when the door was already open; MatchDuration collects it once.
    _matchDuration = DoorDuration;
}

void BaseVaultItem::OnDropped(bool changed) {
    // A drop that changed nothing leaves the door open, and a closed vault asks for no second
    // wait.
    if (!changed || _locked) return;
    SetLocked(true);
    _downDuration = DoorDuration;
}

void BaseVaultItem::OnClick() {
    DamageableItem::OnClick();
    TileEffects::PlaySfx(AudioService(), AudioType::Vault);
    // The animation is optional: without an ItemAnimate among the children, a click only plays the
    // sound.
    if (auto* animate = GetComponentInChildren<ItemAnimate>()) animate->Execute();
}

void BaseVaultItem::Destruct() {
    // A second call on a tile already going away would repeat the particles and the sound.
    if (IsDestroyed() || GetGameObject().IsDestroyPending()) return;
    TileEffects::RemoveCollider(GetGameObject());
    // The effect takes its position from the tile, so it is made before the base class destroys
    // anything.
    TileEffects::CreateParticle(TileEffects::VaultDestruct, GetTransform().Position());
    // Vaults break with the jail's sound.
    TileEffects::PlaySfx(AudioService(), AudioType::JailDestruct);
    DamageableItem::Destruct();
}

float BaseVaultItem::MatchDuration() {
    const float duration = _matchDuration;
    _matchDuration = 0;
    return duration;
}

float BaseVaultItem::DownDuration() {
    // Copied before clearing, so the wait is returned once and the next call gives 0 until the
    // door closes again.
    const float duration = _downDuration;
    _downDuration = 0;
    return duration;
}

void BaseVaultItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void BaseVaultItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, true);
}

void BaseVaultItem::OnTeardown() {
    // Killed before the base teardown so that no tween outlives the tile it moves.
    _showTweener.Kill();
    _hideTweener.Kill();
    DamageableItem::OnTeardown();
}

// With order 10 the block group is at 10, the picture at 11, the door at 13 and the disabled
// overlay at 14, above everything else set here.
void BaseVaultItem::OnOrderChanged(int32_t order) {
    if (auto* block = _blockGroup.Get()) block->SetSortingOrder(order);
    ItemLook::SetOrder(_spriteRenderer.Get(), order + 1);
    ItemLook::SetOrder(_doorSpriteRenderer.Get(), order + 3);
    ItemLook::SetOrder(_disabledBackgroundRenderer.Get(), order + 4);
}

void BaseVaultItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    // A vault in a preview row shows only its disabled look, never its picture.
    ItemLook::SetWhite(_disabledBackgroundRenderer.Get(), isEnabled ? 0 : 0.3f);
    // Picture, door, frame and background all go to 0 here, unlike the overlay, so a preview row
    // gives no hint of what the vault holds.
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0);
    ItemLook::SetWhite(_doorSpriteRenderer.Get(), isEnabled ? 1 : 0);
    ItemLook::SetAlpha(_blockSpriteRenderer.Get(), isEnabled ? 1 : 0);
    ItemLook::SetAlpha(_backgroundSpriteRenderer.Get(), isEnabled ? 1 : 0);
}

} // namespace Vesk::Quillo
