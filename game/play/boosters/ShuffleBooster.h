#pragma once
// Swaps tiles of the board with tiles of their own shuffle family, then links the tiles that moved
// into a block's cells into that block, so the board's block outlines stay where they were.
#include "game/play/boosters/Booster.h"
#include "game/play/boosters/BoosterClassAttributes.h"

#include <vector>

namespace Vesk::Quillo {

class Item;

class ShuffleBooster : public Booster {
public:
    static constexpr BoosterButtonAttribute ButtonAttribute{"ShuffleBoosterButton"};
    static constexpr BoosterPopupViewAttribute PopupViewAttribute{"ShuffleBoosterPopupView"};
    static constexpr BoosterIAPItemAttribute IAPItemAttribute{"ShuffleShopViewIAPItem"};

    static constexpr float DiceDelay = 0.2f;

    using Booster::Booster;
    // Whether some tile has a partner of its family in another cell.
    bool IsAvailable() override;
    // The tiles it may move: shuffle tiles showing a picture of the current set, in board order.
    std::vector<Item*> Candidates() const;

protected:
    BoosterResponse OnExecute() override;

private:
    // Draws the swaps; with apply false only answers whether any tile found a partner.
    bool Pair(const std::vector<Item*>& candidates, bool apply);
};

} // namespace Vesk::Quillo
