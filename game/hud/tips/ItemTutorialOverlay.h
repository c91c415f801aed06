#pragma once
// The overlay of the item tips: the common bubble with nothing added; its template is its own.
#include "engine/core/TypeName.h"
#include "game/hud/tips/TutorialOverlayDecorator.h"

namespace Vesk::Quillo {

class ItemTutorialOverlay : public TutorialOverlayDecorator {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ItemTutorialOverlay")

    explicit ItemTutorialOverlay(TutorialOverlay* overlay) : TutorialOverlayDecorator(overlay) {}
};

} // namespace Vesk::Quillo
