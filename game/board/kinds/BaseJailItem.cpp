/*
 * Supplies the jail's sprites, sound and death effect to the door tile, which does the rest of the
 * work.
 */
#include "game/board/kinds/BaseJailItem.h"
#include "game/board/effects/BoardParticles.h"

#include "game/board/items/TileEffects.h"

namespace Vesk::Quillo {
namespace {
const DoorTileLook JailLook{"JailDoor", "JailDoorOpen", AudioType::Jail, BoardParticles::JailDestruct};
}

BaseJailItem::BaseJailItem() : DoorTileItem(JailLook) {}

Engine::GameObject* BaseJailItem::BuildParts(Engine::GameObject* root, bool frozen) {
    // Built on the first call and then shared by every jail tile, as they all use the same two
    // door sprites.
    static const std::shared_ptr<const Engine::AnimatorController> doorController =
        TileEffects::DoorController(JailLook.ClosedDoor, JailLook.OpenDoor);
    return DoorTileItem::BuildParts(root, frozen, JailLook, doorController);
}

} // namespace Vesk::Quillo
