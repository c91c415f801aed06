#pragma once
// The VIP offer. Its plans come with the VIP offer itself; until then it is a titled, closable panel.
#include "engine/core/TypeName.h"
#include "game/hud/popups/ClosedPopupView.h"

namespace Vesk::Quillo {

class SubscriptionPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SubscriptionPopupView")

    explicit SubscriptionPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

} // namespace Vesk::Quillo
