// The warning lights' part of the board's layout factory: it lives here, with the lights.
#include "engine/core/GameObject.h"
#include "game/board/layout/GridLayoutFactory.h"
#include "game/play/WarningGridLayout.h"

#include <string>

namespace Vesk::Quillo {

WarningGridLayout* GridLayoutFactory::CreateWarning(const ModifiedGrid& grid, GameMode* gameMode) {
    Engine::GameObject* object = Engine::GameObject::Create(std::string(WarningGridLayoutName));
    auto* layout = object->AddComponent<WarningGridLayout>();
    layout->Initialize(grid, gameMode);
    return layout;
}

} // namespace Vesk::Quillo
