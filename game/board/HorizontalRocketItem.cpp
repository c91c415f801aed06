/*
 * Builds the horizontal rocket template from the shared booster parts, without the click wobble,
 * and puts the component on the root last.
 */
#include "game/board/HorizontalRocketItem.h"

#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* HorizontalRocketItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root, "HorizontalRocket", false);
    root->AddComponent<HorizontalRocketItem>();
    return root;
}

} // namespace Vesk::Quillo
