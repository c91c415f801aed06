#pragma once
// What the tutorial screen hears from the scripted level: a scripted drag began, and the player
// made one.
#include "engine/core/Event.h"

namespace Vesk::Quillo {

class ITutorialGameMode {
public:
    virtual ~ITutorialGameMode() = default;
    virtual Engine::Event<>& TutorialExecuted() = 0;
    virtual Engine::Event<>& TutorialCompleted() = 0;
};

} // namespace Vesk::Quillo
