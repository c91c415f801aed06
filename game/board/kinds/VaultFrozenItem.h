#pragma once
// A vault tile under ice: Health 2 shows the ice, the first hit through the open door breaks it
// and leaves a plain vault tile at Health 1, the second removes it.
#include "engine/core/TypeName.h"
#include "game/board/kinds/BaseVaultItem.h"
#include "game/board/kinds/IVaultShuffleItem.h"
#include "game/board/kinds/IceOverlay.h"

namespace Vesk::Quillo {

class VaultFrozenItem : public BaseVaultItem, public IVaultShuffleItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VaultFrozenItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    // Stores the health and shows the ice while more than one layer is left.
    void SetHealth(int32_t health) override;
    bool IsIced() const { return _ice.IsShown(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

protected:
    void OnCreated() override;
    void OnTeardown() override;
    // Raises HealthChanged, then breaks the ice when the tile is down to its last layer.
    void OnHealthChanged(Item* sender, const DamagingPtr& damaging) override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;

private:
    IceOverlay _ice;
};

} // namespace Vesk::Quillo
