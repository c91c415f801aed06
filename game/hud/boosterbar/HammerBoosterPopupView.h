#pragma once
// The offer shown when the hammer is pressed with none in stock; its template bears this class's name.
#include "engine/core/TypeName.h"
#include "game/hud/boosterbar/ExtraClosedPopupView.h"
#include "game/play/boosters/HammerBooster.h"

#include <typeinfo>

namespace Vesk::Quillo {

class HammerBoosterPopupView : public ExtraClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HammerBoosterPopupView")

    explicit HammerBoosterPopupView(const Parts& parts) : ExtraClosedPopupView(parts) {}

protected:
    void OnCreated() override {
        ExtraClosedPopupView::OnCreated();
        ShowRewardedAmount(typeid(HammerBooster));
    }
};

} // namespace Vesk::Quillo
