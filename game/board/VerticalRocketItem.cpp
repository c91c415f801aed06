/*
 * Builds the vertical rocket template from the shared booster parts, without the click wobble; the
 * component joins the root last.
 */
#include "game/board/VerticalRocketItem.h"

#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* VerticalRocketItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root, "VerticalRocket", false);
    root->AddComponent<VerticalRocketItem>();
    return root;
}

} // namespace Vesk::Quillo
