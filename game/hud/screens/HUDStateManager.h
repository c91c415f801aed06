#pragma once
// The HUD's state machine. It takes only the game's screen changes:
//
//   (start)               -> tutorial, menu
//   menu                  -> play (Play), menu (a level made in the admin panel)
//   play, resume          -> pause (Pause), play (next, replay, skip)
//   pause                 -> resume, play (Restart, or Resume after the level changed), menu (admin panel)
//   tutorial              -> play (level end, Skip)
//
// Anything else is a programming error, refused before the current state is touched.
#include "game/hud/states/StateManager.h"

#include <array>
#include <string_view>
#include <utility>

namespace Vesk::Quillo {

class HUDStateManager : public StateManager, public IHUDManager {
public:
    static constexpr std::string_view Start = "";
    static constexpr std::string_view TutorialStateName = "Vesk.Quillo.HUDTutorialState";

    IState* State() const override { return StateManager::State(); }
    void SetState(std::shared_ptr<IState> state) override { StateManager::SetState(std::move(state)); }

    static bool IsTransition(std::string_view from, std::string_view to);

protected:
    bool IsAllowed(const IState* from, const IState& to) const override;
};

} // namespace Vesk::Quillo
