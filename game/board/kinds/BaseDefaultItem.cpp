/*
 * Draws and animates a picture tile made of a framed block with a picture above it. OnCreated
 * looks up the renderers by the child names that BuildParts gave them, so the two must agree.
 * After that, changes of asset, order, row state and links each restyle those renderers, and Show
 * and Hide scale the root. Destruct plays the effects and then hands over to the base class.
 */
#include "game/board/kinds/BaseDefaultItem.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"

#include "engine/render/SortingGroup.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/NeighborDamaging.h"
#include "game/board/items/TileEffects.h"

namespace Vesk::Quillo {

namespace {
// Opacity of the parts while the tile is disabled; the background fades furthest.
constexpr float DimmedPicture = 0.3f;
constexpr float DimmedFrame = 0.3f;
constexpr float DimmedBackground = 0.1f;
} // namespace

Engine::GameObject* BaseDefaultItem::BuildParts(Engine::GameObject* root) {
    Engine::GameObject* container = ItemTemplate::Container(root, true);
    Engine::GameObject* block = ItemTemplate::Layer(container, "Block");
    ItemTemplate::Sprite(block, "Background", "SingleBlockBackground", 0);
    ItemTemplate::Sprite(block, "Frame", "SingleBlock", 1);
    ItemTemplate::Sprite(block, "Shiny", "SingleBlockShiny", 2);
    // The picture starts with no sprite, because its index is known only once SetAsset has run.
    ItemTemplate::Sprite(container, "Picture", "", 0, ItemTemplate::PictureScale, true);
    return container;
}

void BaseDefaultItem::OnCreated() {
    AnchoredItem::OnCreated();
    const Engine::GameObject& root = GetGameObject();
    _blockSpriteRenderer = ItemLook::FindSprite(root, "Frame");
    _shinySpriteRenderer = ItemLook::FindSprite(root, "Shiny");
    _backgroundSpriteRenderer = ItemLook::FindSprite(root, "Background");
    _spriteRenderer = ItemLook::FindSprite(root, "Picture");
    if (Engine::GameObject* block = ItemLook::FindChild(root, "Block"))
        _blockGroup = block->GetComponent<Engine::SortingGroup>();
    // Invisible until shown.
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    // The asset may not be set yet; a negative index simply clears the picture, while the
    // background gets its tint.
    ResetSprite();
}

void BaseDefaultItem::SetAsset(const ItemAsset& asset) {
    // Stored first, because ResetSprite reads the index from _asset.
    _asset = asset;
    ResetSprite();
}

void BaseDefaultItem::ResetSprite() {
    if (auto* picture = _spriteRenderer.Get())
        picture->SetSprite(_asset.SpriteIndex >= 0 ? ItemPictures::Picture(_asset.SpriteIndex) : nullptr);
    if (auto* background = _backgroundSpriteRenderer.Get()) {
        const Engine::Color tint = ItemPictures::BackgroundColor();
        // Only the tint comes from the picture set. The current alpha is kept, so a background
        // dimmed to 0.1 stays at 0.1 when the sprite is reset.
        background->SetColor(tint.WithAlpha(background->GetColor().a));
    }
}

void BaseDefaultItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void BaseDefaultItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, true);
}

void BaseDefaultItem::OnTeardown() {
    // The tweens act on this object, so they stop before the base class tears it down.
    _showTweener.Kill();
    _hideTweener.Kill();
    AnchoredItem::OnTeardown();
}

void BaseDefaultItem::OnOrderChanged(int32_t order) {
    // The block's parts keep their local orders 0, 1 and 2 inside the group, so the whole block
    // takes one step and the picture the next. With order 5 the block sorts at 5 and the picture
    // at 6.
    if (auto* block = _blockGroup.Get()) block->SetSortingOrder(order);
    ItemLook::SetOrder(_spriteRenderer.Get(), order + 1);
}

void BaseDefaultItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : DimmedPicture);
    ItemLook::SetAlpha(_blockSpriteRenderer.Get(), isEnabled ? 1 : DimmedFrame);
    ItemLook::SetAlpha(_backgroundSpriteRenderer.Get(), isEnabled ? 1 : DimmedBackground);
    // The shine copies the colour the picture has just been given, so this must come after the
    // picture is set.
    if (_shinySpriteRenderer && _spriteRenderer) _shinySpriteRenderer->SetColor(_spriteRenderer->GetColor());
}

void BaseDefaultItem::OnAnchoredItemChanged() {
    // The three sprite names share one stem: an edge name of "Single" would give "SingleBlock",
    // "SingleBlockBackground" and "SingleBlockShiny", the names BuildParts starts with.
    const std::string edge = ItemLook::EdgeName(*this) + "Block";
    ItemLook::SetSprite(_blockSpriteRenderer.Get(), edge);
    ItemLook::SetSprite(_backgroundSpriteRenderer.Get(), edge + "Background");
    ItemLook::SetSprite(_shinySpriteRenderer.Get(), edge + "Shiny");
}

void BaseDefaultItem::TakeDamage(const DamagingPtr& damaging) {
    if (IsCause<NeighborDamaging>(damaging)) return;
    AnchoredItem::TakeDamage(damaging);
}

void BaseDefaultItem::OnClick() {
    AnchoredItem::OnClick();
    TileEffects::PlaySfx(AudioService(), AudioType::Blop);
}

void BaseDefaultItem::Destruct() {
    // A second call on a tile that is already going returns here, so its particles and sound are
    // not played twice.
    if (IsDestroyed() || GetGameObject().IsDestroyPending()) return;
    TileEffects::RemoveCollider(GetGameObject(), TileEffects::ColliderRemoval::EndOfFrame);
    // The pieces take the colour the row gave the frame's material.
    const Engine::SpriteRenderer* frame = _blockSpriteRenderer.Get();
    const Engine::Color color = frame ? frame->SharedMaterial()->GetColor() : Engine::Color::White();
    ParticleCreator::Create(BoardParticles::Destruct, GetTransform().Position(), color);
    TileEffects::PlaySfx(AudioService(), AudioType::DefaultDestruct);
    AnchoredItem::Destruct();
}

} // namespace Vesk::Quillo
