/*
 * Turns the level's mode value into a running mode: the enum table supplies the class, a new
 * object named after it receives the component, and Initialize binds it before the board is moved
 * under it.
 */
#include "game/play/GameModeFactory.h"

#include "engine/core/GameObject.h"
#include "game/data/progress/PlayerData.h"
#include "game/play/GameModeType.h"

#include <string>

namespace Vesk::Quillo {

GameMode* GameModeFactory::Create(Creator* creator, GoalsEvaluator goals) {
    LevelPrefsData& level = PlayerData::Level();
    const LevelData& definition = *level.Data();
    const GameModeClass& type = Engine::GetEnumEntry(definition.GameModeType).Info;
    Engine::GameObject* object = Engine::GameObject::Create(std::string(type.ClassName));
    GameMode* mode = type.Add(*object);
    mode->Initialize(creator, std::move(goals), level.Step(), definition.MandatoryHeight,
                     level.NumberOfMatchesForBooster());
    creator->GetGameObject().SetParent(object, false);
    // Zeroed after the parenting, so the offset is relative to the mode's object.
    creator->GetTransform().SetLocalPosition(Engine::Vector3(0, 0, 0));
    return mode;
}

} // namespace Vesk::Quillo
