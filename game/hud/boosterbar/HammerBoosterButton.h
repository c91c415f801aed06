#pragma once
// The booster bar's button of the hammer; its template bears this class's name.
#include "engine/core/TypeName.h"
#include "game/hud/boosterbar/BoosterButton.h"
#include "game/play/boosters/HammerBooster.h"

namespace Vesk::Quillo {

class HammerBoosterButton : public BoosterButton<HammerBooster> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HammerBoosterButton")

    explicit HammerBoosterButton(BoosterBadge* badge) : BoosterButton<HammerBooster>(badge) {}
};

} // namespace Vesk::Quillo
