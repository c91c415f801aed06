#pragma once
// The paused level going on where it stood.
#include "engine/core/TypeName.h"
#include "game/hud/screens/HUDPlayResumeState.h"

namespace Vesk::Quillo {

class HUDResumeState : public HUDPlayResumeState {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HUDResumeState")

    explicit HUDResumeState(IWrapper& manager) : HUDPlayResumeState(manager) {}
    std::string_view StateName() const override { return FullTypeName(); }

protected:
    void OnActivated(bool activated) override;
};

} // namespace Vesk::Quillo
