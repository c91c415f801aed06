/*
 * Builds the template of the unfrozen jail tile: a named root, the parts without ice, then the
 * component.
 */
#include "game/board/kinds/JailItem.h"

#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* JailItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root, false);
    root->AddComponent<JailItem>();
    return root;
}

} // namespace Vesk::Quillo
