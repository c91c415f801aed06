/*
 * Builds the plain vault tile from the same parts as the frozen one, but with the flag off.
 */
#include "game/board/kinds/VaultItem.h"

#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* VaultItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root, false);
    root->AddComponent<VaultItem>();
    return root;
}

} // namespace Vesk::Quillo
