#pragma once
// The offer shown when the shuffle is pressed with none in stock; its template bears this class's name.
#include "engine/core/TypeName.h"
#include "game/hud/boosterbar/ExtraClosedPopupView.h"
#include "game/play/boosters/ShuffleBooster.h"

#include <typeinfo>

namespace Vesk::Quillo {

class ShuffleBoosterPopupView : public ExtraClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ShuffleBoosterPopupView")

    explicit ShuffleBoosterPopupView(const Parts& parts) : ExtraClosedPopupView(parts) {}

protected:
    void OnCreated() override {
        ExtraClosedPopupView::OnCreated();
        ShowRewardedAmount(typeid(ShuffleBooster));
    }
};

} // namespace Vesk::Quillo
