/*
 * Builds the plain sliding cell from the base class's shared parts, adding its component to the
 * finished root.
 */
#include "game/board/kinds/SlidingItem.h"

#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* SlidingItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root);
    root->AddComponent<SlidingItem>();
    return root;
}

} // namespace Vesk::Quillo
