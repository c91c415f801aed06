#pragma once
// The overlay of the booster tips: the common bubble with nothing added; its template is its own.
#include "engine/core/TypeName.h"
#include "game/hud/tips/TutorialOverlayDecorator.h"

namespace Vesk::Quillo {

class BoosterTutorialOverlay : public TutorialOverlayDecorator {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.BoosterTutorialOverlay")

    explicit BoosterTutorialOverlay(TutorialOverlay* overlay) : TutorialOverlayDecorator(overlay) {}
};

} // namespace Vesk::Quillo
