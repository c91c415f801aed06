#pragma once
// The bare bubble as an overlay of its own, for a template that needs no wrapper.
#include "engine/core/TypeName.h"
#include "game/hud/tips/TutorialOverlay.h"

namespace Vesk::Quillo {

class EmptyTutorialOverlay : public TutorialOverlay {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.EmptyTutorialOverlay")

    explicit EmptyTutorialOverlay(const Parts& parts) : TutorialOverlay(parts) {}
};

} // namespace Vesk::Quillo
