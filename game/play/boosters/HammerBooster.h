#pragma once
// Smashes every block of two or more tiles of one hammer-breakable kind into pieces of one or two
// cells, after a 0.4 s shake of the whole board.
#include "engine/tween/Tween.h"
#include "game/play/boosters/Booster.h"
#include "game/play/boosters/BoosterClassAttributes.h"

#include <vector>

namespace Vesk::Quillo {

class Item;

class HammerBooster : public Booster {
public:
    static constexpr BoosterButtonAttribute ButtonAttribute{"HammerBoosterButton"};
    static constexpr BoosterPopupViewAttribute PopupViewAttribute{"HammerBoosterPopupView"};
    static constexpr BoosterIAPItemAttribute IAPItemAttribute{"HammerShopViewIAPItem"};

    static constexpr float ShakeSeconds = 0.3f;
    static constexpr float ShakeDegrees = 10;
    static constexpr int ShakeVibrato = 10;
    static constexpr float ShakeRandomness = 90;
    static constexpr float SmashDelay = 0.4f;

    using Booster::Booster;
    bool IsAvailable() override;
    // The blocks it would smash now, in board order.
    std::vector<std::vector<Item*>> TargetBlocks() const;

protected:
    BoosterResponse OnExecute() override;

private:
    Engine::Routine Smash(std::vector<std::vector<Engine::Ref<Item>>> blocks);
    std::vector<Engine::Tween> _tweeners;
};

} // namespace Vesk::Quillo
