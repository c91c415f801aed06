/*
 * Runs the one cell of a wide block that carries a picture, and takes the rest of the block down
 * with it. Damage enters through TakeDamage, which lets only match and booster hits through; when
 * health reaches 0, OnHealthChanged passes a hit on to the other cells. OnCreated looks the
 * sprites up by name, so its names must equal those in BuildParts. The frame's sprite depends on
 * the cell's links and is picked again when they change.
 */
#include "game/board/kinds/BaseWideItem.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"

#include "engine/core/EnumTable.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/items/BlockCells.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/items/TileEffects.h"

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
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    ResetSprite();
}

void BaseWideItem::SetAsset(const ItemAsset& asset) {
    _asset = asset;
    ResetSprite();
    // Also picks the frame sprite again, since ResetSprite touches only the picture.
    OnAnchoredItemChanged();
}

void BaseWideItem::ResetSprite() {
    // A negative index clears the picture; 0 is already a real picture.
    if (auto* picture = _spriteRenderer.Get())
        picture->SetSprite(_asset.SpriteIndex >= 0 ? ItemPictures::Picture(_asset.SpriteIndex) : nullptr);
}

void BaseWideItem::TakeDamage(const DamagingPtr& damaging) {
    // This is a list of accepted causes, so a new kind of damage is ignored here until it is
    // added.
    if (!IsCause<MatchedDamaging>(damaging) && !IsCause<BoosterDamaging>(damaging)) return;
    AnchoredItem::TakeDamage(damaging);
}

void BaseWideItem::OnHealthChanged(Item* sender, const DamagingPtr& damaging) {
    AnchoredItem::OnHealthChanged(sender, damaging);
    // A hit that leaves health at 1 or more does not touch the other cells. At 0 they get a match
    // hit whatever the cause was here, even a booster.
    if (Health() == 0) BlockCells::HitOthers(*this, &MatchedDamaging::Make);
}

void BaseWideItem::OnClick() {
    AnchoredItem::OnClick();
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::Blop));
}

void BaseWideItem::Destruct() {
    TileEffects::RemoveCollider(GetGameObject(), TileEffects::ColliderRemoval::Now);
    ParticleCreator::Create(BoardParticles::WideDestruct, GetTransform().Position());
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::DefaultDestruct));
    AnchoredItem::Destruct();
}

void BaseWideItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void BaseWideItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, false);
}

void BaseWideItem::OnTeardown() {
    // Both tweens work on this tile's object, so they are stopped before the base tears the tile
    // down.
    _showTweener.Kill();
    _hideTweener.Kill();
    AnchoredItem::OnTeardown();
}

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
    // Joins the edge name and "Wide", giving names of the same form as "MiddleWide", the
    // template's starting sprite.
    ItemLook::SetSprite(_blockSpriteRenderer.Get(), ItemLook::EdgeName(*this, false) + "Wide");
}

} // namespace Vesk::Quillo
