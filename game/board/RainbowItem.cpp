/*
 * Builds the rainbow template with the click wobble and defines what it matches.
 */
#include "game/board/RainbowItem.h"

#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* RainbowItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root, "Rainbow", true);
    root->AddComponent<RainbowItem>();
    return root;
}

// The null test comes first because the destroyed check dereferences other.
bool RainbowItem::IsSame(const Item* other) const {
    return other && other != this && !other->IsDestroyed();
}

} // namespace Vesk::Quillo
