#pragma once
// The picture cell of a wide block: one picture flanked by one or two empty cells that extend its
// frame. It yields to matches and special items, never to a neighbour's removal; when it dies the
// empty cells die with it. Its match identity is the usual one.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/records/ItemAsset.h"

namespace Vesk::Quillo {

class BaseWideItem : public AnchoredItem, public ISpriteItem {
public:
    const ItemAsset& Asset() const override { return _asset; }
    void SetAsset(const ItemAsset& asset) override;
    void ResetSprite() override;
    int32_t MatchKey() const override { return _asset.SpriteIndex; }
    bool IsSame(const Item* other) const override { return IsSameAsUsual(*this, other); }

    void TakeDamage(const DamagingPtr& damaging) override;
    void Destruct() override;

    void Show() override;
    void Hide() override;

protected:
    BaseWideItem() = default;

    // At 0 the block breaks: every other cell takes a match hit.
    void OnHealthChanged(Item* sender, const DamagingPtr& damaging) override;
    void OnClick() override;

    void OnCreated() override;
    void OnTeardown() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    void OnAnchoredItemChanged() override;

    // The template's parts below "Container": "Frame", "Background", "Picture".
    static Engine::GameObject* BuildParts(Engine::GameObject* root);

    Engine::Ref<Engine::SpriteRenderer> _blockSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _backgroundSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;

private:
    Engine::Tween _showTweener;
    Engine::Tween _hideTweener;
    ItemAsset _asset;
};

} // namespace Vesk::Quillo
