#pragma once
// The overlay of the warning tip: the common bubble with nothing added; its template is its own.
#include "engine/core/TypeName.h"
#include "game/hud/tips/TutorialOverlayDecorator.h"

namespace Vesk::Quillo {

class WarningTutorialOverlay : public TutorialOverlayDecorator {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WarningTutorialOverlay")

    explicit WarningTutorialOverlay(TutorialOverlay* overlay) : TutorialOverlayDecorator(overlay) {}
};

} // namespace Vesk::Quillo
