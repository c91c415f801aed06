#pragma once
// A level in play: building it, or restarting the one already built, as the screen begins.
#include "engine/core/TypeName.h"
#include "game/hud/screens/HUDPlayResumeState.h"

namespace Vesk::Quillo {

class HUDPlayState : public HUDPlayResumeState {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HUDPlayState")

    explicit HUDPlayState(IWrapper& manager) : HUDPlayResumeState(manager) {}
    std::string_view StateName() const override { return FullTypeName(); }

protected:
    void OnActivated(bool activated) override;
};

} // namespace Vesk::Quillo
