#pragma once
// The booster bar's button of the shuffle; its template bears this class's name.
#include "engine/core/TypeName.h"
#include "game/hud/boosterbar/BoosterButton.h"
#include "game/play/boosters/ShuffleBooster.h"

namespace Vesk::Quillo {

class ShuffleBoosterButton : public BoosterButton<ShuffleBooster> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ShuffleBoosterButton")

    explicit ShuffleBoosterButton(BoosterBadge* badge) : BoosterButton<ShuffleBooster>(badge) {}
};

} // namespace Vesk::Quillo
