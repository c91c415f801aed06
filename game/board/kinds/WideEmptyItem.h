#pragma once
// An empty cell of a wide block: only the frame, no picture; it never matches. It yields only to
// match hits, and when it dies first the rest of its block takes the same hit.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/render/SpriteRenderer.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "game/board/items/AnchoredItem.h"

namespace Vesk::Quillo {

class WideEmptyItem : public AnchoredItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WideEmptyItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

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
    Engine::Ref<Engine::SpriteRenderer> _blockSpriteRenderer;
    Engine::Tween _showTweener;
    Engine::Tween _hideTweener;
};

} // namespace Vesk::Quillo
