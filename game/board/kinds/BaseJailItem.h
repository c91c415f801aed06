#pragma once
// A single-cell picture tile behind a jail door: a door tile with the jail's door, tap sound and
// death effect.
#include "game/board/kinds/DoorTileItem.h"

namespace Vesk::Quillo {

class BaseJailItem : public DoorTileItem {
protected:
    BaseJailItem();

    // The template's parts below "Container": "Block" layer ("Background", "Frame"), "Picture", "Door".
    static Engine::GameObject* BuildParts(Engine::GameObject* root, bool frozen);
};

} // namespace Vesk::Quillo
