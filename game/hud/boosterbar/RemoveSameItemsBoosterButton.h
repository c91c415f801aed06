#pragma once
// The booster bar's button of the same-picture remover; its template bears this class's name.
#include "engine/core/TypeName.h"
#include "game/hud/boosterbar/BoosterButton.h"
#include "game/play/boosters/RemoveSameItemsBooster.h"

namespace Vesk::Quillo {

class RemoveSameItemsBoosterButton : public BoosterButton<RemoveSameItemsBooster> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.RemoveSameItemsBoosterButton")

    explicit RemoveSameItemsBoosterButton(BoosterBadge* badge)
        : BoosterButton<RemoveSameItemsBooster>(badge) {}
};

} // namespace Vesk::Quillo
