/*
 * Builds the default collectable's template as a decorator object with a Collect object below it.
 */
#include "game/board/effects/DefaultCollect.h"

#include <string>

namespace Vesk::Quillo {

Engine::GameObject* DefaultCollect::CreateTemplate(Engine::GameObject* parent) {
    auto* root = Engine::GameObject::Create(std::string(ShortTypeName()), parent);
    // The child is made before the decorator component, whose OnCreated would otherwise find no
    // Collect and instantiate another.
    Collect::CreateTemplate(root);
    root->AddComponent<DefaultCollect>();
    return root;
}

} // namespace Vesk::Quillo
