#pragma once
// The offer shown when the picture-set change is pressed with none in stock; its template bears this class's
// name.
#include "engine/core/TypeName.h"
#include "game/hud/boosterbar/ExtraClosedPopupView.h"
#include "game/play/boosters/ChangeImagesBooster.h"

#include <typeinfo>

namespace Vesk::Quillo {

class ChangeImagesPopupView : public ExtraClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ChangeImagesPopupView")

    explicit ChangeImagesPopupView(const Parts& parts) : ExtraClosedPopupView(parts) {}

protected:
    void OnCreated() override {
        ExtraClosedPopupView::OnCreated();
        ShowRewardedAmount(typeid(ChangeImagesBooster));
    }
};

} // namespace Vesk::Quillo
