#pragma once
// The shop. Its sections and products come with the shop itself; until then it is a titled, closable panel.
#include "engine/core/TypeName.h"
#include "game/hud/popups/ClosedPopupView.h"

namespace Vesk::Quillo {

class ShopPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ShopPopupView")

    explicit ShopPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

} // namespace Vesk::Quillo
