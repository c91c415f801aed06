#pragma once
// Strikes every tile of the largest group of one picture with lightning: the group trembles for
// 1 s, takes one match hit, and the board falls and matches 0.3 s later.
#include "engine/tween/Sequence.h"
#include "game/play/boosters/Booster.h"
#include "game/play/boosters/BoosterClassAttributes.h"

#include <vector>

namespace Vesk::Quillo {

class Item;

class RemoveSameItemsBooster : public Booster {
public:
    static constexpr BoosterButtonAttribute ButtonAttribute{"RemoveSameItemsBoosterButton"};
    static constexpr BoosterPopupViewAttribute PopupViewAttribute{"RemoveSameItemsPopupView"};
    static constexpr BoosterIAPItemAttribute IAPItemAttribute{"RemoveSameItemsShopViewIAPItem"};

    static constexpr float TrembleDegrees = 5;
    static constexpr float TrembleStep = 0.05f;
    static constexpr float StrikeDelay = 1.f;
    static constexpr float FallDelay = 0.3f;

    using Booster::Booster;
    bool IsAvailable() override { return true; }
    void Destruct() override;
    // The tiles it would strike now: the largest group of one picture, the first met winning ties.
    std::vector<Item*> Targets() const;

protected:
    BoosterResponse OnExecute() override;

private:
    Engine::Routine Strike(std::vector<Engine::Ref<Item>> group);
    void StopTrembling();
    std::vector<Engine::Sequence> _sequences;
};

} // namespace Vesk::Quillo
