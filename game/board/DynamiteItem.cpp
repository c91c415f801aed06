/*
 * Builds the dynamite template from the shared booster parts, adding the component once the sprite
 * it looks up exists.
 */
#include "game/board/DynamiteItem.h"

#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* DynamiteItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root, "Dynamite", false);
    root->AddComponent<DynamiteItem>();
    return root;
}

} // namespace Vesk::Quillo
