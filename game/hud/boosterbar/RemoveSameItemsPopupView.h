#pragma once
// The offer shown when the same-picture remover is pressed with none in stock; its template bears this
// class's name.
#include "engine/core/TypeName.h"
#include "game/hud/boosterbar/ExtraClosedPopupView.h"
#include "game/play/boosters/RemoveSameItemsBooster.h"

#include <typeinfo>

namespace Vesk::Quillo {

class RemoveSameItemsPopupView : public ExtraClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.RemoveSameItemsPopupView")

    explicit RemoveSameItemsPopupView(const Parts& parts) : ExtraClosedPopupView(parts) {}

protected:
    void OnCreated() override {
        ExtraClosedPopupView::OnCreated();
        ShowRewardedAmount(typeid(RemoveSameItemsBooster));
    }
};

} // namespace Vesk::Quillo
