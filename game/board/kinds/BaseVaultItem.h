#pragma once
// A single-cell picture tile behind a vault door: a door tile with the vault's door, tap sound and
// death effect, which in a preview row shows only its disabled look, never its picture.
#include "game/board/kinds/DoorTileItem.h"

namespace Vesk::Quillo {

class BaseVaultItem : public DoorTileItem {
protected:
    BaseVaultItem();

    void OnCreated() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;

    // The template's parts below "Container": "Block" layer ("Background", "Frame"), "Picture", "Door",
    // "Disabled".
    static Engine::GameObject* BuildParts(Engine::GameObject* root, bool frozen);

    Engine::Ref<Engine::SpriteRenderer> _disabledBackgroundRenderer; // the look in a preview row
};

} // namespace Vesk::Quillo
