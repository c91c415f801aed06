#pragma once
// The service locator every screen state and popup controller is given: the HUD's state machine,
// the level controller, the player's current level and settings records, and the ad rules.
// Level and Settings are read from the player's records on every call.
#include "game/data/progress/ILevel.h"
#include "game/data/progress/ISettings.h"
#include "game/hud/states/ILevelPopupRules.h"
#include "game/hud/states/IStateManager.h"
#include "game/play/controller/IGameManager.h"

namespace Vesk::Quillo {

class IWrapper {
public:
    virtual ~IWrapper() = default;

    // Null until the first screen state has begun.
    virtual IHUDManager* HUD() const = 0;
    virtual IGameManager& Game() const = 0;
    virtual ILevel& Level() const = 0;
    virtual ISettings& Settings() const = 0;
    virtual ILevelPopupRules& LevelRules() const = 0;
};

} // namespace Vesk::Quillo
