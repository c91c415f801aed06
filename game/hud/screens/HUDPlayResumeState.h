#pragma once
// What the play and resume screens share: the pause button, which pauses the level when it can
// be paused (undecided, taking input) and shows the pause screen.
#include "engine/core/Event.h"
#include "game/hud/screens/PlayHUD.h"
#include "game/hud/states/State.h"

namespace Vesk::Quillo {

class HUDPlayResumeState : public State<PlayHUD> {
protected:
    using State<PlayHUD>::State;

    void OnActivated(bool activated) override;
    void RegisteredEvents() override;
    void UnregisteredEvents() override;

private:
    void OnPauseButtonClick();

    Engine::EventToken _pauseToken = 0;
};

} // namespace Vesk::Quillo
