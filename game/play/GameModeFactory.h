#pragma once
// Builds the game mode that the current level's definition names, bound to the level's board
// container and goals; the container becomes a child of the mode's object.
#include "game/data/goals/GoalsEvaluator.h"

namespace Vesk::Quillo {

class Creator;
class GameMode;

class GameModeFactory {
public:
    // Throws Engine::EnumNotFound ("GameModeType not found.") for a mode that names no member.
    static GameMode* Create(Creator* creator, GoalsEvaluator goals);
};

} // namespace Vesk::Quillo
