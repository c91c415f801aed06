#pragma once
// Clears the tiles under the warning lights: from every warning cell down over the configured
// warning rows. The tiles vanish in a puff and are not counted as collected.
#include "game/play/boosters/Booster.h"

#include <vector>

namespace Vesk::Quillo {

class Item;

class RemoveTopItemsBooster : public Booster {
public:
    using Booster::Booster;
    bool IsAvailable() override { return true; }
    // The tiles it would clear now, each once, column by column from the top.
    std::vector<Item*> Targets() const;

protected:
    BoosterResponse OnExecute() override;

private:
    Engine::Routine Fall();
};

} // namespace Vesk::Quillo
