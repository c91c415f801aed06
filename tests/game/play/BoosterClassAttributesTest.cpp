// The names each booster class gives the rooms above it: its bar button, its out-of-stock popup
// and its shop section; the top-rows booster names none, and a class of no booster kind is refused.
#include "game/play/boosters/BoosterClassAttributes.h"
#include "game/play/boosters/BoosterType.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <typeindex>

using namespace Vesk::Quillo;

namespace {

// One expected row per booster class, keyed by its type index. The views point at string literals,
// so they stay valid for as long as the rows are used.
struct Named {
    std::type_index Class;
    std::string_view Button;
    std::string_view PopupView;
    std::string_view IAPItem;
};

// The names are spelled out because they follow no single pattern: the shuffle popup is
// ShuffleBoosterPopupView, while the same-items one is RemoveSameItemsPopupView without the word
// Booster.
TEST(BoosterClassAttributes, EveryBarBoosterNamesItsButtonPopupAndShopSection) {
    const Named rows[] = {
        {typeid(ShuffleBooster), "ShuffleBoosterButton", "ShuffleBoosterPopupView", "ShuffleShopViewIAPItem"},
        {typeid(HammerBooster), "HammerBoosterButton", "HammerBoosterPopupView", "HammerShopViewIAPItem"},
        {typeid(RemoveSameItemsBooster), "RemoveSameItemsBoosterButton", "RemoveSameItemsPopupView",
         "RemoveSameItemsShopViewIAPItem"},
        {typeid(ChangeImagesBooster), "ChangeImagesBoosterButton", "ChangeImagesPopupView",
         "ChangeImagesShopViewIAPItem"},
    };
    for (const Named& row : rows) {
        // Adds the button name to any failure below, which otherwise would not tell which row it
        // came from.
        SCOPED_TRACE(row.Button);
        const auto* button = GetBoosterAttribute<BoosterButtonAttribute>(row.Class);
        const auto* popup = GetBoosterAttribute<BoosterPopupViewAttribute>(row.Class);
        const auto* shop = GetBoosterAttribute<BoosterIAPItemAttribute>(row.Class);
        // These stop the test before a null attribute is dereferenced.
        ASSERT_NE(button, nullptr);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(button->Type, row.Button);
        EXPECT_EQ(popup->Type, row.PopupView);
        EXPECT_EQ(shop->Type, row.IAPItem);
    }
}

// A booster class that lacks an attribute gets null and no exception, so callers have to check the
// pointer before using it.
TEST(BoosterClassAttributes, TheTopRowsBoosterNamesNothing) {
    const std::type_index topRows = typeid(RemoveTopItemsBooster);
    EXPECT_EQ(GetBoosterAttribute<BoosterButtonAttribute>(topRows), nullptr);
    EXPECT_EQ(GetBoosterAttribute<BoosterPopupViewAttribute>(topRows), nullptr);
    EXPECT_EQ(GetBoosterAttribute<BoosterIAPItemAttribute>(topRows), nullptr);
}

// Unlike a booster without the attribute, a class that is no booster at all throws, and the
// message starts with the name of that class.
TEST(BoosterClassAttributes, AClassOfNoBoosterKindIsRefused) {
    try {
        GetBoosterAttribute<BoosterPopupViewAttribute>(typeid(int));
        FAIL() << "no throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "int must be Booster Type.");
    }
}

} // namespace
