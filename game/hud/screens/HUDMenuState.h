#pragma once
// The start menu: Play shown, Resume and Restart hidden, and any built level torn down. Play
// starts a level in a new play state.
#include "engine/core/TypeName.h"
#include "game/hud/screens/HUDMenuPauseState.h"

namespace Vesk::Quillo {

class HUDMenuState : public HUDMenuPauseState {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HUDMenuState")

    explicit HUDMenuState(IWrapper& manager) : HUDMenuPauseState(manager) {}
    std::string_view StateName() const override { return FullTypeName(); }

protected:
    void OnActivated(bool activated) override;
    void RegisteredEvents() override;
};

} // namespace Vesk::Quillo
