#pragma once
// A picture tile in its block frame: the base of the plain and the frozen tile. It draws the
// picture, picks the frame's edge pieces from its block links, dims itself in a preview row and
// grows in when shown. Its match key is its picture index.
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/records/ItemAsset.h"

namespace Vesk::Quillo {

class BaseDefaultItem : public AnchoredItem, public ISpriteItem {
public:
    const ItemAsset& Asset() const override { return _asset; }
    void SetAsset(const ItemAsset& asset) override;
    void ResetSprite() override;
    int32_t MatchKey() const override { return _asset.SpriteIndex; }
    bool IsSame(const Item* other) const override { return IsSameAsUsual(*this, other); }

    void Show() override;
    void Hide() override;

    // Every cause but a neighbour's removal: a tile beside a cleared group keeps its layers.
    void TakeDamage(const DamagingPtr& damaging) override;
    // Collider off, the "Destruct" effect in the frame's colour, the death sound, then the object goes.
    void Destruct() override;

protected:
    BaseDefaultItem() = default;

    void OnCreated() override;
    void OnTeardown() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    void OnAnchoredItemChanged() override;
    // The block's click animation, then the tap sound.
    void OnClick() override;

    // The template's parts, below a "Container" child: a "Block" layer with "Background",
    // "Frame" and "Shiny", then "Picture".
    static Engine::GameObject* BuildParts(Engine::GameObject* root);

    Engine::Ref<Engine::SpriteRenderer> _blockSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _shinySpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _backgroundSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::SortingGroup> _blockGroup; // frame, background and shine sort as one

private:
    Engine::Tween _showTweener;
    Engine::Tween _hideTweener;
    ItemAsset _asset;
};

} // namespace Vesk::Quillo
