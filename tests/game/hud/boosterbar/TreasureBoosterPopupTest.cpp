// The treasure booster popup: the won kind's icon from the reward icons and "+" with the amount;
// a caller that hands it anything else is told at once.
#include "game/data/rewards/LevelRewardType.h"
#include "game/data/rewards/LevelRewards.h"
#include "game/hud/boosterbar/TreasureBoosterPopupView.h"
#include "tests/game/hud/boosterbar/BoosterBarFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vesk::Quillo;

namespace {

// Opens the popup through the scene's manager and then hands it its parameters, a list of
// type-erased values read by position: the amount, then the kind. The tests cover each kind used
// here and the two ways a list can be wrong.
class TreasureBoosterPopup : public Testing::BoosterBarFixture {};

TEST_F(TreasureBoosterPopup, ShowsTheWonKindsIconAndTheAmount) {
    const LevelRewardType kinds[] = {LevelRewardType::Shuffle, LevelRewardType::RemoveSameItems,
                                     LevelRewardType::ChangeImages, LevelRewardType::Hammer};
    for (LevelRewardType kind : kinds) {
        SCOPED_TRACE(Engine::EnumName(kind));
        auto* popup = Scene.Popups->Show<TreasureBoosterPopupView>(false);
        // The amount is written as int32_t because the stored type must match exactly when it is
        // read back.
        popup->Initialize({int32_t{3}, kind});
        EXPECT_EQ(popup->CountText()->GetText(), "+3");
        ASSERT_NE(popup->Image()->GetSprite(), nullptr);
        EXPECT_EQ(popup->Image()->GetSprite(), LevelRewards::Instance().GetSprite(kind));
        EXPECT_FALSE(popup->Text().empty());
        popup->SetText("Yours");
        EXPECT_EQ(popup->Text(), "Yours");
        // Closed in each round, so that the next kind starts from a newly shown popup.
        Scene.Popups->Close();
    }
}

TEST_F(TreasureBoosterPopup, OtherParametersAreTheCallersError) {
    auto* popup = Scene.Popups->Show<TreasureBoosterPopupView>(false);
    // Too few values are caught by their number; below, the number is right but a string stands
    // where the amount belongs, so the cast throws.
    EXPECT_THROW(popup->Initialize({int32_t{3}}), std::invalid_argument);
    EXPECT_THROW(popup->Initialize({std::string("3"), LevelRewardType::Hammer}), std::bad_any_cast);
}

} // namespace
