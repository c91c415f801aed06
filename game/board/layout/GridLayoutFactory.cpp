/*
 * Creates the background object, adds its component and initialises it before returning, so
 * callers receive a layout with its grid set.
 */
#include "game/board/layout/GridLayoutFactory.h"

#include "engine/core/GameObject.h"

#include <string>

namespace Vesk::Quillo {

GridLayout* GridLayoutFactory::Create(const ModifiedGrid& grid) {
    Engine::GameObject* object = Engine::GameObject::Create(std::string(GridLayoutName));
    auto* layout = object->AddComponent<GridLayout>();
    layout->Initialize(grid);
    return layout;
}

} // namespace Vesk::Quillo
