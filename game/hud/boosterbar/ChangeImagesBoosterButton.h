#pragma once
// The booster bar's button of the picture-set change; its template bears this class's name.
#include "engine/core/TypeName.h"
#include "game/hud/boosterbar/BoosterButton.h"
#include "game/play/boosters/ChangeImagesBooster.h"

namespace Vesk::Quillo {

class ChangeImagesBoosterButton : public BoosterButton<ChangeImagesBooster> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ChangeImagesBoosterButton")

    explicit ChangeImagesBoosterButton(BoosterBadge* badge) : BoosterButton<ChangeImagesBooster>(badge) {}
};

} // namespace Vesk::Quillo
