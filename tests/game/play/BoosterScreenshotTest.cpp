// The same-picture booster at work, drawn headless: its group trembling under the lightning.
#include "engine/render/Display.h"
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/play/boosters/RemoveSameItemsBooster.h"
#include "tests/game/play/BoosterFixture.h"

namespace PlayTesting {
namespace {

class BoosterScreenshot : public BoosterFixture {
protected:
    void TearDown() override {
        BoosterFixture::TearDown();
        ChooseImageManager::ResetForTests();
        AssetDataManager::ResetForTests();
    }
};

TEST_F(BoosterScreenshot, TheSamePictureBoosterStrikesItsGroup) {
    AssetDataManager::ResetForTests();
    ChooseImageManager::ResetForTests();
    OpenDisplay();
    Begin<RemoveSameItemsBooster>(
        {.Board = {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "c a d . b e", "a b a e a c"},
         .Rows = {"b c d e f g", "c d e f g h"}});
    ASSERT_TRUE(Manager->ExecuteBooster<RemoveSameItemsBooster>().second);
    RunFrames(15); // a quarter of a second: the bolts are falling and the group trembles
    const std::filesystem::path path = SaveScreenshot("booster-same-picture");
    EXPECT_TRUE(std::filesystem::exists(path));
    // The group's tiles are turned off upright while they tremble.
    int turned = 0;
    for (Item* item : Board->GetItems())
        if (item->GetTransform().LocalRotationZ() != 0) ++turned;
    EXPECT_GE(turned, 1);
    ASSERT_TRUE(Finish());
}

} // namespace
} // namespace PlayTesting
