#pragma once
// One cell of a sliding block: a frame of two or three cells in which the block's picture sits in
// one end cell (IsOn). At every rise of the rows the picture slides to the other end; a hit on the
// picture breaks every cell of the block (SlidingDamaging), and the block never survives in part:
// destroying one cell destroys the others. An empty cell never matches and ignores special items.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/effects/BoardParticles.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/records/IEmptyItem.h"
#include "game/board/records/ItemAsset.h"

namespace Vesk::Quillo {

class BaseSlidingItem : public AnchoredItem, public ISpriteItem, public IEmptyItem {
public:
    static constexpr float SlideDuration = 0.2f;
    static constexpr std::string_view DestructEffectName = BoardParticles::SlidingDestruct;

    const ItemAsset& Asset() const override { return _asset; }
    // A negative (empty) asset is stored but changes nothing on screen.
    void SetAsset(const ItemAsset& asset) override;
    void ResetSprite() override;
    int32_t MatchKey() const override;
    bool IsSame(const Item* other) const override;

    bool IsOn() const override { return _isOn; }
    void SetIsOn(bool isOn) override;

    // From this cell to the other end of its block along X: positive when the picture slides right.
    // 0 for a middle or unlinked cell, which has no other end.
    float Distance();
    // The cell at the other end of the block (the last one along Right from the left end, along
    // Left from the right end); null for a middle or unlinked cell.
    BaseSlidingItem* OtherEnd();

    // Picture cell: matches, special items and a broken block; empty cell: no special items.
    // Neither yields to a neighbour's removal.
    void TakeDamage(const DamagingPtr& damaging) override;
    void Destruct() override;

    void Show() override;
    void Hide() override;

protected:
    BaseSlidingItem() = default;

    // Shows or hides the picture and its background.
    virtual void EnabledBackgroundItem(bool enabled);
    // The slide at a rise: only an enabled cell that holds the picture moves it.
    virtual void Sliding();

    // A hit on the picture by anything but a broken block breaks the block.
    void OnHealthChanged(Item* sender, const DamagingPtr& damaging) override;
    void OnUpStarted() override;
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
    Engine::Tween _slideTweener;
    ItemAsset _asset;
    bool _isOn = true;
    int32_t _direction = 1;
    int32_t _emptyKey = 0; // the match key of this cell while it is empty, its own negative number
};

} // namespace Vesk::Quillo
