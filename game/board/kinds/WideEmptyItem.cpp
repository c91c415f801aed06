/*
 * Implements a frame-only cell that accepts nothing but match damage and passes a fatal hit on to
 * the rest of its block. TakeDamage filters the cause, the base class applies the hit, and
 * OnHealthChanged spreads it once the health is 0. The frame sprite follows the cell's links, and
 * the show and hide tweens live until teardown.
 */
#include "game/board/kinds/WideEmptyItem.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"

#include "engine/core/EnumTable.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/items/BlockCells.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/items/TileEffects.h"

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
    // The cell starts invisible at zero scale and appears only when it is scaled up.
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
}

void WideEmptyItem::TakeDamage(const DamagingPtr& damaging) {
    // A booster or neighbour cause is dropped here, so such a hit on this cell never spreads to
    // the block from here.
    if (!IsCause<MatchedDamaging>(damaging)) return;
    AnchoredItem::TakeDamage(damaging);
}

void WideEmptyItem::OnHealthChanged(Item* sender, const DamagingPtr& damaging) {
    AnchoredItem::OnHealthChanged(sender, damaging);
    // The others get the same damaging object, so their own cause filters see a match too. A cell
    // that still has health left passes nothing on.
    if (Health() == 0) BlockCells::HitOthers(*this, damaging);
}

void WideEmptyItem::OnClick() {
    AnchoredItem::OnClick();
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::Blop));
}

void WideEmptyItem::Destruct() {
    // The collider is removed at once, so the cell takes no more input while its effects play.
    TileEffects::RemoveCollider(GetGameObject(), TileEffects::ColliderRemoval::Now);
    ParticleCreator::Create(BoardParticles::WideDestruct, GetTransform().Position());
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::DefaultDestruct));
    AnchoredItem::Destruct();
}

void WideEmptyItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void WideEmptyItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, true);
}

void WideEmptyItem::OnTeardown() {
    // Either tween may still be running when the cell is taken down, so both are stopped first.
    _showTweener.Kill();
    _hideTweener.Kill();
    AnchoredItem::OnTeardown();
}

void WideEmptyItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_blockSpriteRenderer.Get(), order);
}

void WideEmptyItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    // A disabled cell fades to 30% opacity, where a stone has its white level lowered instead.
    ItemLook::SetAlpha(_blockSpriteRenderer.Get(), isEnabled ? 1 : 0.3f);
}

void WideEmptyItem::OnAnchoredItemChanged() {
    // The edge prefix is joined to "Wide": "Middle" gives "MiddleWide", the frame the template
    // starts with.
    ItemLook::SetSprite(_blockSpriteRenderer.Get(), ItemLook::EdgeName(*this, false) + "Wide");
}

} // namespace Vesk::Quillo
