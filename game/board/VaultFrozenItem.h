#pragma once
// A vault tile under ice: Health 2 shows the ice, Health 1 is a plain vault tile.
#include "engine/core/TypeName.h"
#include "game/board/BaseVaultItem.h"
#include "game/board/IVaultShuffleItem.h"

namespace Vesk::Quillo {

class VaultFrozenItem : public BaseVaultItem, public IVaultShuffleItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VaultFrozenItem")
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
