#pragma once
// One cell of a sliding block: a frame of two or three cells in which the block's picture sits in
// one end cell (IsOn). The slide at each rise and the block-wide break come with the sliding kinds;
// here the cell draws its frame, shows or hides the picture by IsOn and keeps its match identity:
// an empty cell never matches.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "game/board/AnchoredItem.h"
#include "game/board/IEmptyItem.h"
#include "game/board/ISpriteItem.h"
#include "game/board/ItemAsset.h"

namespace Vesk::Quillo {

class BaseSlidingItem : public AnchoredItem, public ISpriteItem, public IEmptyItem {
public:
    const ItemAsset& Asset() const override { return _asset; }
    // A negative (empty) asset is stored but changes nothing on screen.
    void SetAsset(const ItemAsset& asset) override;
    void ResetSprite() override;
    int32_t MatchKey() const override;
    bool IsSame(const Item* other) const override;

    bool IsOn() const override { return _isOn; }
    void SetIsOn(bool isOn) override;

    void Show() override;
    void Hide() override;

protected:
    BaseSlidingItem() = default;

    // Shows or hides the picture and its background.
    virtual void EnabledBackgroundItem(bool enabled);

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
    bool _isOn = true;
    int32_t _emptyKey = 0; // the match key of this cell while it is empty, its own negative number
};

} // namespace Vesk::Quillo
