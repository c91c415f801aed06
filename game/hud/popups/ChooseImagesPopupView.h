#pragma once
// The picture-set chooser. Its sets come with the chooser itself; until then it is a titled, closable panel.
#include "engine/core/TypeName.h"
#include "game/hud/popups/ClosedPopupView.h"

namespace Vesk::Quillo {

class ChooseImagesPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ChooseImagesPopupView")

    explicit ChooseImagesPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

} // namespace Vesk::Quillo
