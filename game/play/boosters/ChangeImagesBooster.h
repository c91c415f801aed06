#pragma once
// Draws a new picture set and redraws every picture tile of the board and the preview rows in it.
#include "game/play/boosters/Booster.h"
#include "game/play/boosters/BoosterClassAttributes.h"

#include <vector>

namespace Vesk::Quillo {

class Item;

class ChangeImagesBooster : public Booster {
public:
    static constexpr BoosterButtonAttribute ButtonAttribute{"ChangeImagesBoosterButton"};
    static constexpr BoosterPopupViewAttribute PopupViewAttribute{"ChangeImagesPopupView"};
    static constexpr BoosterIAPItemAttribute IAPItemAttribute{"ChangeImagesShopViewIAPItem"};

    using Booster::Booster;
    bool IsAvailable() override { return true; }
    // The tiles it would redraw now: every picture tile but the rainbows.
    std::vector<Item*> Targets() const;

protected:
    BoosterResponse OnExecute() override;
};

} // namespace Vesk::Quillo
