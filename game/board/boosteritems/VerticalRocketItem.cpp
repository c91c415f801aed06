/*
 * Builds the vertical rocket's template: the shared rocket parts with two heads laid out by
 * Column, then the item component on the root.
 */
#include "game/board/boosteritems/VerticalRocketItem.h"

#include "engine/core/GameObject.h"
#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* VerticalRocketItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildRocket<VerticalRocketHead>(root, "VerticalRocket", Column);
    root->AddComponent<VerticalRocketItem>();
    return root;
}

} // namespace Vesk::Quillo
