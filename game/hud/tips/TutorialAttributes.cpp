/*
 * Finds the tip that a class carries, using static tables that pair a class with a function that
 * makes its tip. The public look-ups go through Lookup, which keys on a type and calls its maker
 * only on a miss. The result, null included, stays in one process-wide map until ResetForTests
 * clears it. Callers get raw pointers to tips the map owns: they stay good while the map grows,
 * but not past a reset.
 */
#include "game/hud/tips/TutorialAttributes.h"

#include "engine/core/World.h"
#include "framework/localization/TermKeys.h"
#include "game/board/boosteritems/DynamiteItem.h"
#include "game/board/boosteritems/HorizontalRocketItem.h"
#include "game/board/boosteritems/RainbowItem.h"
#include "game/board/kinds/DefaultItem.h"
#include "game/board/kinds/FrozenItem.h"
#include "game/board/kinds/JailItem.h"
#include "game/board/kinds/JellyItem.h"
#include "game/board/kinds/SlidingItem.h"
#include "game/board/kinds/StoneItem.h"
#include "game/board/kinds/VaultItem.h"
#include "game/board/kinds/WideItem.h"
#include "game/board/kinds/WoodenItem.h"
#include "game/hud/boosterbar/ChangeImagesBoosterButton.h"
#include "game/hud/boosterbar/HammerBoosterButton.h"
#include "game/hud/boosterbar/RemoveSameItemsBoosterButton.h"
#include "game/hud/boosterbar/ShuffleBoosterButton.h"
#include "game/hud/tips/BoosterTutorialAttribute.h"
#include "game/hud/tips/ItemTutorialAttribute.h"
#include "game/hud/tips/WarningTutorialAttribute.h"
#include "game/play/WarningCell.h"
#include "game/play/WarningGridLayout.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace Vesk::Quillo {

namespace {

using Keys = Localization::TermKeys;
using Make = std::unique_ptr<TutorialAttribute> (*)();

// One carrier of the table: whether an object is of the carrier's class (or derives from it), and
// how its descriptor is made.
template <class T> struct Carrier {
    bool (*Carries)(const T&);
    Make Create;
};

// Neither lambda captures anything, so both convert to Carrier's plain function pointers; the
// classes and the term come in as template arguments. Term is a reference parameter and must name
// an object with static storage. The tip is recorded under Class's name even when the item is of a
// derived class.
template <class Class, class Tip, const std::string_view& Term> Carrier<Item> ItemTip() {
    return {[](const Item& item) { return dynamic_cast<const Class*>(&item) != nullptr; },
            []() -> std::unique_ptr<TutorialAttribute> {
                return std::make_unique<Tip>(Class::ShortTypeName(), Term);
            }};
}

// Row order matters: Of takes the first match, and dynamic_cast also matches derived classes. A
// kind derived from another carrier must stand above it to get a tip of its own.
const std::array<Carrier<Item>, 12>& ItemTable() {
    static const std::array<Carrier<Item>, 12> table{
        ItemTip<DefaultItem, ItemTutorialAttribute, Keys::IntroduceTileBlocks>(),
        ItemTip<FrozenItem, ItemTutorialAttribute, Keys::IntroduceFrozen>(),
        ItemTip<JailItem, ItemTutorialAttribute, Keys::IntroduceJail>(),
        ItemTip<JellyItem, ItemTutorialAttribute, Keys::IntroduceJelly>(),
        ItemTip<SlidingItem, ItemTutorialAttribute, Keys::IntroduceSlide>(),
        ItemTip<StoneItem, ItemTutorialAttribute, Keys::IntroduceStone>(),
        ItemTip<VaultItem, ItemTutorialAttribute, Keys::IntroduceVault>(),
        ItemTip<WideItem, ItemTutorialAttribute, Keys::IntroduceWide>(),
        ItemTip<WoodenItem, ItemTutorialAttribute, Keys::IntroduceWooden>(),
        ItemTip<HorizontalRocketItem, HorizontalItemTutorialAttribute, Keys::IntroduceRocket>(),
        ItemTip<RainbowItem, RainbowItemTutorialAttribute, Keys::IntroduceRainbow>(),
        ItemTip<DynamiteItem, DynamiteItemTutorialAttribute, Keys::IntroduceDynamite>(),
    };
    return table;
}

// A booster's tip records its button class and looks for that button on the screen.
struct BoosterCarrier {
    // Compared for equality, so unlike an item's row this one does not cover derived classes.
    std::type_index Booster;
    Make Create;
};

// The finder looks for the button when the tip calls it, not when the tip is made. The descriptor
// outlives a level, so a stored pointer could refer to a button that is gone.
template <class Booster, class Button, const std::string_view& Term> BoosterCarrier BoosterTip() {
    return {std::type_index(typeid(Booster)), []() -> std::unique_ptr<TutorialAttribute> {
                return std::make_unique<BoosterTutorialAttribute>(
                    Button::ShortTypeName(), Term,
                    []() -> BoosterButton<void>* { return Engine::World::FindObjectOfType<Button>(); });
            }};
}

// The top-rows booster has no button and no tip.
const std::array<BoosterCarrier, 4>& BoosterTable() {
    static const std::array<BoosterCarrier, 4> table{
        BoosterTip<ShuffleBooster, ShuffleBoosterButton, Keys::ShuffleTutorial>(),
        BoosterTip<HammerBooster, HammerBoosterButton, Keys::HammerTutorial>(),
        BoosterTip<RemoveSameItemsBooster, RemoveSameItemsBoosterButton, Keys::RemoveSameItemsTutorial>(),
        BoosterTip<ChangeImagesBooster, ChangeImagesBoosterButton, Keys::ChangeImagesTutorial>(),
    };
    return table;
}

// The descriptors made so far in this run, by the class looked up (null: it carries none).
struct Made {
    std::unordered_map<std::type_index, std::unique_ptr<TutorialAttribute>> ByClass;
    bool HookAdded = false;
};

Made& Descriptors() {
    static Made made;
    if (!made.HookAdded) {
        // Set before the hook is added and left alone by ResetForTests, so the hook is registered
        // once however often the map is cleared.
        made.HookAdded = true;
        Engine::World::AddResetHook([] { TutorialAttributes::ResetForTests(); });
    }
    return made;
}

template <class F> TutorialAttribute* Lookup(std::type_index type, F&& make) {
    auto& byClass = Descriptors().ByClass;
    auto found = byClass.find(type);
    // A class without a tip is stored as null, so its next look-up ends at find and the tables are
    // not searched again.
    if (found == byClass.end()) found = byClass.emplace(type, make()).first;
    return found->second.get();
}

} // namespace

TutorialAttribute* TutorialAttributes::Of(const Item& item) {
    // The key is the item's runtime class. Two classes derived from one carrier get two
    // descriptors with the same recorded name, so once either has been shown, the other ends at
    // once as not shown.
    return Lookup(std::type_index(typeid(item)), [&item]() -> std::unique_ptr<TutorialAttribute> {
        for (const Carrier<Item>& carrier : ItemTable())
            if (carrier.Carries(item)) return carrier.Create();
        return nullptr;
    });
}

TutorialAttribute* TutorialAttributes::Of(const WarningGridLayout& grid) {
    return Lookup(std::type_index(typeid(grid)), []() -> std::unique_ptr<TutorialAttribute> {
        // The map's key is the grid's class, but the record uses WarningType. Changing that string
        // would show the tip again to players who have already seen it.
        return std::make_unique<WarningTutorialAttribute>(WarningType, Keys::IntroduceTopRow);
    });
}

TutorialAttribute* TutorialAttributes::OfBooster(std::type_index booster) {
    return Lookup(booster, [booster]() -> std::unique_ptr<TutorialAttribute> {
        for (const BoosterCarrier& carrier : BoosterTable())
            if (carrier.Booster == booster) return carrier.Create();
        return nullptr;
    });
}

void TutorialAttributes::ResetForTests() {
    // This destroys the tips themselves, so a pointer from an earlier look-up must not be used
    // afterwards.
    Descriptors().ByClass.clear();
}

} // namespace Vesk::Quillo
