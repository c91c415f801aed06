#pragma once
// A wood cell of one to three layers (its Health): a plank, with the left extra layer at 2 and
// both at 3. Linked into blocks like picture tiles; no picture, never matches. It loses one layer
// to each removal of a neighbouring group and each special-item hit, cracking as it goes.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/render/SpriteRenderer.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/IHammerItem.h"

namespace Vesk::Quillo {

class WoodenItem : public AnchoredItem, public IHammerItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WoodenItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    void SetHealth(int32_t health) override;
    void TakeDamage(const DamagingPtr& damaging) override;
    void Destruct() override;

    void Show() override;
    void Hide() override;

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

protected:
    void OnCreated() override;
    void OnTeardown() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    void OnAnchoredItemChanged() override;
    void OnHealthChanged(Item* sender, const DamagingPtr& damaging) override;
    void OnClick() override;

private:
    void ShowLayers();
    // "WoodDestruct" particles, a shake of the cell and the crack sound.
    void Crack();

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _rightBarrierSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _leftBarrierSpriteRenderer;
    Engine::Tween _showTweener;
    Engine::Tween _hideTweener;
    Engine::Tween _shakeTweener;
};

} // namespace Vesk::Quillo
