#pragma once
// A cell of a frozen sliding block: the ice shows on the picture cell while Health is 2.
#include "engine/core/TypeName.h"
#include "game/board/BaseSlidingItem.h"
#include "game/board/ISlidingFrozenShuffleItem.h"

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

private:
    void ShowIce();

    Engine::Ref<Engine::SpriteRenderer> _freezeSpriteRenderer;
};

} // namespace Vesk::Quillo
