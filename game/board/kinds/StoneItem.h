#pragma once
// A stone cell, linked into blocks like picture tiles; it carries no picture and never matches, and
// yields only to special items. Removing one stone of a block leaves the others.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/render/SpriteRenderer.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/IHammerItem.h"

namespace Vesk::Quillo {

class StoneItem : public AnchoredItem, public IHammerItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.StoneItem")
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
    void OnClick() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Tween _showTweener;
    Engine::Tween _hideTweener;
};

} // namespace Vesk::Quillo
