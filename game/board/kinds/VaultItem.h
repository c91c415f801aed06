#pragma once
// A picture tile behind a vault door, taken by one hit while the door is open.
#include "engine/core/TypeName.h"
#include "game/board/kinds/BaseVaultItem.h"
#include "game/board/kinds/IVaultShuffleItem.h"

namespace Vesk::Quillo {

class VaultItem : public BaseVaultItem, public IVaultShuffleItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VaultItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);
};

} // namespace Vesk::Quillo
