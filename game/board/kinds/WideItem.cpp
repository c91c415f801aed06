/*
 * Builds the wide block's plain picture cell from the base class's parts, without the frozen
 * cell's ice sprite.
 */
#include "game/board/kinds/WideItem.h"

#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* WideItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root);
    root->AddComponent<WideItem>();
    return root;
}

} // namespace Vesk::Quillo
