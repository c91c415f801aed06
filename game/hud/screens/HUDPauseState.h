#pragma once
// The pause screen over a paused level: Resume and Restart shown, Play hidden. Resume goes back
// to the level after an interstitial may have played; when the level changed meanwhile (the
// admin panel loaded another) it starts that level in a new play state instead; Resume pressed
// again while its ad shows does nothing. Restart starts the level again in a new play state.
#include "engine/core/TypeName.h"
#include "game/hud/screens/HUDMenuPauseState.h"

#include <cstdint>
#include <string_view>

namespace Vesk::Quillo {

class HUDPauseState : public HUDMenuPauseState {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HUDPauseState")
    static constexpr std::string_view ResumeAdTag = "int_resume_ad";

    explicit HUDPauseState(IWrapper& manager) : HUDMenuPauseState(manager) {}
    std::string_view StateName() const override { return FullTypeName(); }

    int32_t Level() const { return _level; }

protected:
    void OnActivated(bool activated) override;
    void RegisteredEvents() override;

private:
    void OnResume();
    void OnRestart();
    void ResumeCompleted();

    int32_t _level = 0;
    // Resume was pressed and its ad has not ended: a second press asks for no second ad.
    bool _resuming = false;
};

} // namespace Vesk::Quillo
