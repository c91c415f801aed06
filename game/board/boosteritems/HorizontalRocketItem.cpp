/*
 * Builds the horizontal rocket's template: the shared rocket parts with two heads laid out by Row,
 * then the item component on the root.
 */
#include "game/board/boosteritems/HorizontalRocketItem.h"

#include "engine/core/GameObject.h"
#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* HorizontalRocketItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildRocket<HorizontalRocketHead>(root, "HorizontalRocket", Row);
    root->AddComponent<HorizontalRocketItem>();
    return root;
}

} // namespace Vesk::Quillo
