#pragma once
// The frozen picture cell of a wide block: Health 2 shows the ice.
#include "engine/core/TypeName.h"
#include "game/board/kinds/BaseWideItem.h"
#include "game/board/kinds/IWideShuffleItem.h"

namespace Vesk::Quillo {

class WideFrozenItem : public BaseWideItem, public IWideShuffleItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WideFrozenItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    void SetHealth(int32_t health) override;

protected:
    void OnCreated() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    // The first hit breaks the ice as on a frozen tile; the second breaks the block.
    void OnHealthChanged(Item* sender, const DamagingPtr& damaging) override;
    void OnTeardown() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _freezeSpriteRenderer;
    Engine::Tween _tweener;
};

} // namespace Vesk::Quillo
