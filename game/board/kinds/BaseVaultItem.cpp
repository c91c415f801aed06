/*
 * Adds one more picture, "Disabled", to the door tile; it takes the place of the picture, door and
 * frame while the tile is not enabled. Each override runs DoorTileItem's version first and then
 * adjusts what it set.
 */
#include "game/board/kinds/BaseVaultItem.h"
#include "game/board/effects/BoardParticles.h"

#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/TileEffects.h"

namespace Vesk::Quillo {
namespace {
// Lives at namespace scope because DoorTileItem keeps only a reference to its look, so it must
// outlive every vault tile.
const DoorTileLook VaultLook{"VaultDoor", "VaultDoorOpen", AudioType::Vault, BoardParticles::VaultDestruct};
}

BaseVaultItem::BaseVaultItem() : DoorTileItem(VaultLook) {}

Engine::GameObject* BaseVaultItem::BuildParts(Engine::GameObject* root, bool frozen) {
    // Made at the first call and shared by later templates.
    static const std::shared_ptr<const Engine::AnimatorController> doorController =
        TileEffects::DoorController(VaultLook.ClosedDoor, VaultLook.OpenDoor);
    Engine::GameObject* container = DoorTileItem::BuildParts(root, frozen, VaultLook, doorController);
    ItemTemplate::Sprite(container, "Disabled", "VaultDisabled", 0, 1, true);
    return container;
}

void BaseVaultItem::OnCreated() {
    DoorTileItem::OnCreated();
    _disabledBackgroundRenderer = ItemLook::FindSprite(GetGameObject(), "Disabled");
    ItemLook::SetWhite(_disabledBackgroundRenderer.Get(), 0);
}

void BaseVaultItem::OnOrderChanged(int32_t order) {
    DoorTileItem::OnOrderChanged(order);
    ItemLook::SetOrder(_disabledBackgroundRenderer.Get(), order + 4);
}

void BaseVaultItem::OnIsEnabledChanged(bool isEnabled) {
    DoorTileItem::OnIsEnabledChanged(isEnabled);
    // Must follow the base call, which sets picture, door and frame to 0.3 in a preview row; the
    // lines below turn that into 0.
    ItemLook::SetWhite(_disabledBackgroundRenderer.Get(), isEnabled ? 0 : 0.3f);
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0);
    ItemLook::SetWhite(_doorSpriteRenderer.Get(), isEnabled ? 1 : 0);
    ItemLook::SetAlpha(_blockSpriteRenderer.Get(), isEnabled ? 1 : 0);
}

} // namespace Vesk::Quillo
