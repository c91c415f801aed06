#pragma once
// A cell of a frozen sliding block: every cell has Health 2 and carries ice, shown on the picture
// cell until the first hit, which breaks the ice of the whole block.
#include "engine/core/TypeName.h"
#include "game/board/kinds/BaseSlidingItem.h"
#include "game/board/kinds/ISlidingFrozenShuffleItem.h"

namespace Vesk::Quillo {

class SlidingFrozenItem : public BaseSlidingItem, public ISlidingFrozenShuffleItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SlidingFrozenItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    void SetHealth(int32_t health) override;

protected:
    void OnCreated() override;
    void EnabledBackgroundItem(bool enabled) override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    void OnAnchoredItemChanged() override;
    void OnHealthChanged(Item* sender, const DamagingPtr& damaging) override;
    void OnTeardown() override;

private:
    void ShowIce();

    Engine::Ref<Engine::SpriteRenderer> _freezeSpriteRenderer;
    Engine::Tween _tweener;
};

} // namespace Vesk::Quillo
