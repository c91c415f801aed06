#pragma once
// A jail tile under ice: Health 2 shows the ice, Health 1 is a plain jail tile.
#include "engine/core/TypeName.h"
#include "game/board/BaseJailItem.h"
#include "game/board/IJailShuffleItem.h"

namespace Vesk::Quillo {

class JailFrozenItem : public BaseJailItem, public IJailShuffleItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.JailFrozenItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    void SetHealth(int32_t health) override;

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

protected:
    void OnCreated() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;

private:
    Engine::Ref<Engine::SpriteRenderer> _freezeSpriteRenderer;
};

} // namespace Vesk::Quillo
