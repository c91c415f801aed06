/*
 * Builds the plain tile's template: a root named after the type, the shared picture parts, then
 * the component itself.
 */
#include "game/board/kinds/DefaultItem.h"

#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* DefaultItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root);
    root->AddComponent<DefaultItem>();
    return root;
}

} // namespace Vesk::Quillo
