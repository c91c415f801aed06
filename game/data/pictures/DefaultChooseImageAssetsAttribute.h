#pragma once
// Brings the player's picture-set states up to the authored sets on every read: sets added by an
// update get their fresh state, sets no longer authored disappear, every other set keeps its
// stored state in the authored order. Reported changed always, so the record is saved again.
#include "game/data/pictures/ChooseImageAssets.h"

#include "framework/serialization/DefaultValueAttribute.h"

namespace Vesk::Quillo {

class DefaultChooseImageAssetsAttribute : public Serialization::DefaultValueAttribute<ChooseImageAssets> {
public:
    ChooseImageAssets GetDefaultValue(const ChooseImageAssets& value, bool& isChanged) const override;

    // The states of a new player: each authored set with its type and amount, selected when it is
    // unlocked from the start, indexed by its position.
    static ChooseImageAssets Fresh();
};

} // namespace Vesk::Quillo
