/*
 * Runs one cell of a sliding block, in which a cell that is on shows a picture and a cell that is
 * off is an empty place. When a press ends, the picture travels to the cell at the far end of the
 * block, and the two cells swap their on state once the tween completes. Damage to the cell that
 * is on spreads to the rest of the block, and tearing down one cell takes the others with it. The
 * block is found through the Left and Right links, so these must be set before a slide can work.
 */
#include "game/board/kinds/BaseSlidingItem.h"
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
#include "game/board/items/SlidingDamaging.h"
#include "game/board/items/TileEffects.h"
#include "game/board/records/RandomNegativeInt.h"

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
    // Stands in for the picture index while the cell is off, so that an empty cell has a key of
    // its own.
    _emptyKey = RandomNegativeInt::Get();
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    ResetSprite();
}

void BaseSlidingItem::SetAsset(const ItemAsset& asset) {
    _asset = asset;
    // A negative index is stored but the visuals are left alone. Sliding depends on this: the old
    // picture must stay visible on its way across, after the cell has given its asset away.
    if (_asset.SpriteIndex < 0) return;
    ResetSprite();
    // A new sprite must not reveal an empty cell, so the visibility is set again from _isOn.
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
    // An empty cell equals only itself, so two empty cells never count as the same, whatever their
    // keys are.
    return _isOn ? IsSameAsUsual(*this, other) : other == this;
}

void BaseSlidingItem::SetIsOn(bool isOn) {
    _isOn = isOn;
    EnabledBackgroundItem(isOn);
}

void BaseSlidingItem::EnabledBackgroundItem(bool enabled) {
    // Only the background and the picture follow the on state. The frame stays visible, so an
    // empty cell still shows as part of the block.
    ItemLook::SetAlpha(_backgroundSpriteRenderer.Get(), enabled ? 1 : 0);
    ItemLook::SetWhite(_spriteRenderer.Get(), enabled ? 1 : 0);
}

// Finds the far end of the block and notes in _direction which way it lies. Only an end cell can
// start the walk: in a row A, B, C, A gives C with direction 1 and C gives A with direction -1,
// while B has links on both sides and gives null. A cell without links gives null too.
BaseSlidingItem* BaseSlidingItem::OtherEnd() {
    AnchoredItem* (AnchoredItem::*next)() const = nullptr;
    if (Right() && !Left()) {
        _direction = 1;
        next = &AnchoredItem::Right;
    } else if (Left() && !Right()) {
        _direction = -1;
        next = &AnchoredItem::Left;
    } else {
        return nullptr;
    }
    // The member pointer chosen above lets one loop walk either way.
    AnchoredItem* end = this;
    // At most the block's length: a ring of links must not hang the walk.
    for (int steps = 0; (end->*next)() && (end->*next)() != this && steps < 16; ++steps)
        end = (end->*next)();
    // The cast gives null when the last linked item is not a sliding cell, and callers treat that
    // as no end.
    return end == this ? nullptr : dynamic_cast<BaseSlidingItem*>(end);
}

float BaseSlidingItem::Distance() {
    BaseSlidingItem* end = OtherEnd();
    // OtherEnd has also just set _direction, which gives the sign below. Ends 2 units apart give 2
    // from the left cell and -2 from the right one, and 0 means there is nowhere to slide.
    if (!end) return 0;
    return Engine::Vector3::Distance(GetTransform().Position(), end->GetTransform().Position()) *
           static_cast<float>(_direction);
}

void BaseSlidingItem::OnUpStarted() {
    AnchoredItem::OnUpStarted();
    Sliding();
}

void BaseSlidingItem::Sliding() {
    // Only an enabled cell that holds the picture can slide; a press on the empty end does nothing
    // here.
    if (!IsEnabled() || !_isOn) return;
    BaseSlidingItem* end = OtherEnd();
    Engine::SpriteRenderer* background = _backgroundSpriteRenderer.Get();
    if (!end || !background) return;
    // The match identity moves at once; what the player sees moves when the slide ends.
    end->SetAsset(_asset);
    SetAsset(ItemAsset());
    AudioService().Play(Engine::ToUnderlying(AudioType::Slide));
    Engine::GameObject& moving = background->GetGameObject();
    const float distance = Distance();
    // Either cell or the moving background can be destroyed during the slide, so the callback
    // holds Refs and checks each one.
    Engine::Ref<BaseSlidingItem> self(this);
    Engine::Ref<BaseSlidingItem> other(end);
    Engine::Ref<Engine::GameObject> movingRef(&moving);
    _slideTweener.Kill(true);
    _slideTweener =
        Engine::Tween::MoveX(&moving, moving.GetTransform().Position().x + distance, SlideDuration)
            .OnComplete([self, other, movingRef] {
                // The background goes back to the middle of its own cell, ready for the next
                // slide. It is about to be hidden, as the far cell takes over the display.
                if (Engine::GameObject* object = movingRef.Get()) {
                    Engine::Vector3 local = object->GetTransform().LocalPosition();
                    local.x = 0;
                    object->GetTransform().SetLocalPosition(local);
                }
                BaseSlidingItem* cell = self.Get();
                if (!cell) return;
                cell->SetIsOn(false);
                // This cell has just been switched off, so the far cell is switched on.
                if (BaseSlidingItem* end = other.Get()) end->SetIsOn(!cell->IsOn());
            });
}

void BaseSlidingItem::TakeDamage(const DamagingPtr& damaging) {
    // A match or a break of the block hits the cell whether it is on or off, but a booster hits it
    // only while it holds the picture. Other causes, such as a neighbour's removal, are ignored.
    const bool takes = IsCause<MatchedDamaging>(damaging) || IsCause<SlidingDamaging>(damaging) ||
                       (_isOn && IsCause<BoosterDamaging>(damaging));
    if (!takes) return;
    AnchoredItem::TakeDamage(damaging);
}

void BaseSlidingItem::OnHealthChanged(Item* sender, const DamagingPtr& damaging) {
    AnchoredItem::OnHealthChanged(sender, damaging);
    // The cell with the picture passes the hit on to the rest of the block. Sliding damage is not
    // passed on again, or the cells would keep hitting one another. For example, a match on the
    // cell that is on sends one sliding hit to the others, and it ends there.
    if (_isOn && !IsCause<SlidingDamaging>(damaging)) BlockCells::HitOthers(*this, &SlidingDamaging::Make);
}

void BaseSlidingItem::OnClick() {
    AnchoredItem::OnClick();
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::Blop));
}

void BaseSlidingItem::Destruct() {
    // The collider goes before the effects and the base class's own destruction, so the dying cell
    // takes no more input.
    TileEffects::RemoveCollider(GetGameObject(), TileEffects::ColliderRemoval::Now);
    ParticleCreator::Create(DestructEffectName, GetTransform().Position());
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::DefaultDestruct));
    AnchoredItem::Destruct();
}

void BaseSlidingItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void BaseSlidingItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, false);
}

void BaseSlidingItem::OnTeardown() {
    // A sliding block never survives in part.
    for (const Engine::Ref<AnchoredItem>& cell : BlockCells::Others(*this)) {
        AnchoredItem* other = cell.Get();
        // Each cell destroyed here runs this same loop in its own teardown. Skipping cells that
        // are gone or waiting to go keeps them from destroying each other again.
        if (other && !other->GetGameObject().IsDestroyed() && !other->GetGameObject().IsDestroyPending())
            Engine::Destroy(&other->GetGameObject());
    }
    _showTweener.Kill();
    _hideTweener.Kill();
    _slideTweener.Kill();
    AnchoredItem::OnTeardown();
}

void BaseSlidingItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_blockSpriteRenderer.Get(), order);
    // Three consecutive orders keep the background above the frame and the picture above both:
    // order 4 gives 4, 5 and 6.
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
    // The frame dims with its row even when the cell is empty, as it is the one part that still
    // shows.
    ItemLook::SetAlpha(_blockSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
}

void BaseSlidingItem::OnAnchoredItemChanged() {
    // Only the frame changes with the links; the background keeps the single-cell sprite it was
    // built with.
    ItemLook::SetSprite(_blockSpriteRenderer.Get(), ItemLook::EdgeName(*this, false) + "Sliding");
}

} // namespace Vesk::Quillo
