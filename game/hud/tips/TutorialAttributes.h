#pragma once
// Which class carries which tip. Each tip is made on the first look-up of its class in a run and
// that one descriptor answers from then on (the queue tells tips apart by it; a special item's tip
// adds its kinds to the pool when it is made). A tip also applies to classes derived from its
// carrier; classes that carry none give nothing.
#include "game/hud/tips/TutorialAttribute.h"

#include <string_view>
#include <typeindex>

namespace Vesk::Quillo {

class Item;
class WarningGridLayout;

class TutorialAttributes {
public:
    // The short class name the warning tip records: the lights' class.
    static constexpr std::string_view WarningType = "WarningCell";

    static TutorialAttribute* Of(const Item& item);
    static TutorialAttribute* Of(const WarningGridLayout& grid);
    // A booster class, as the level controller lists the boosters a level offers.
    static TutorialAttribute* OfBooster(std::type_index booster);

    // Forgets every descriptor, as a new run starts without them (World::Reset does this).
    static void ResetForTests();
};

} // namespace Vesk::Quillo
