#pragma once
// How to play: a closable popup with nothing of its own beyond its text.
#include "engine/core/TypeName.h"
#include "game/hud/popups/ClosedPopupView.h"

namespace Vesk::Quillo {

class HowToPlayPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HowToPlayPopupView")

    explicit HowToPlayPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

} // namespace Vesk::Quillo
