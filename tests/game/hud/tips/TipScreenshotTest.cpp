// The tips drawn headless over the packaged level 1 as a new player meets it, saved for a look:
// <build>/test-screenshots/TipTileBlocks.png (the tile-block tip over the level's first board) and
// TipWarningLights.png (the warning tip over a board stacked up to the lights) and TipBooster.png
// (the first booster tip over the booster bar). The explained tiles, lights or button stand out
// of the veil over the rest of the board.
#include "engine/render/Display.h"
#include "game/data/progress/LevelManager.h"
#include "game/hud/tips/BoosterTutorialAttribute.h"
#include "game/hud/tips/ItemTutorialAttribute.h"
#include "game/hud/tips/WarningTutorialAttribute.h"
#include "game/play/WarningCell.h"
#include "tests/game/hud/tips/TipsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace TipTesting;

class TipScreenshot : public TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        // The packaged configuration and level 1 from the packaged files.
        GameConfiguration::ResetForTests();
        PlayerData::NextLevel();
        ASSERT_EQ(PlayerData::Level().Data()->ID, 1);
        // The booster tips were seen already: the board's own tips come first.
        Record({"ShuffleBoosterButton", "HammerBoosterButton", "RemoveSameItemsBoosterButton",
                "ChangeImagesBoosterButton"});
    }

    SDL_Color Pixel(Engine::Vector3 world) const {
        const Engine::Vector3 screen = Camera->WorldToScreenPoint(world);
        auto pixel = Display()->PixelAt(static_cast<int>(screen.x), static_cast<int>(screen.y));
        EXPECT_TRUE(pixel.has_value());
        return pixel.value_or(SDL_Color{});
    }
    static int Brightness(SDL_Color c) { return c.r + c.g + c.b; }
};

TEST_F(TipScreenshot, TheTileBlockTipOverLevelOne) {
    BuildGame();
    PlayFromTheMenu();
    RunFrames(1);
    ASSERT_EQ(CurrentType(), "DefaultItem");
    const auto* tip = dynamic_cast<const ItemTutorialAttribute*>(Tips->Current());
    ASSERT_TRUE(tip && tip->Block().size() >= 2);
    Item* lifted = tip->Block().front().Get();
    Item* other = nullptr;
    for (Item* tile : Board->GetItems())
        if (tile->Order() != ItemTutorialAttribute::TipOrder) other = tile;
    ASSERT_TRUE(lifted && other);
    RunSeconds(1); // the bubble has opened
    SaveScreenshot("TipTileBlocks");
    // The lifted tile is drawn as bright as ever; the others are dimmed under the veil.
    const SDL_Color liftedNow = Pixel(lifted->GetTransform().Position());
    const SDL_Color otherNow = Pixel(other->GetTransform().Position());
    const SDL_Color board = Pixel(Engine::Vector3(Board->Grid().GetPosition(Vesk::Coord(0, 0))));
    DismissBubble();
    RunSeconds(0.5f);
    EXPECT_NEAR(Brightness(liftedNow), Brightness(Pixel(lifted->GetTransform().Position())), 12);
    EXPECT_LT(Brightness(otherNow), Brightness(Pixel(other->GetTransform().Position())) - 60);
    EXPECT_LT(Brightness(board),
              Brightness(Pixel(Engine::Vector3(Board->Grid().GetPosition(Vesk::Coord(0, 0))))) - 40);
}

TEST_F(TipScreenshot, TheWarningTipOverABoardStackedToTheLights) {
    Record({"ShuffleBoosterButton", "HammerBoosterButton", "RemoveSameItemsBoosterButton",
            "ChangeImagesBoosterButton", "DefaultItem"});
    // Full rows up to the second one, no three alike side by side: nothing falls or matches, and
    // every light looks down on a tile.
    const std::vector<std::string> board{
        ". . . . . .", "a b c d e f", "b c d e f a", "c d e f a b",
        "d e f a b c", "e f a b c d", "f a b c d e", "a b c d e f",
    };
    InstallBoard(board, {}, {}, LevelManager::GetLevel(1));
    BuildGame();
    PlayFromTheMenu();
    ASSERT_EQ(CurrentType(), "WarningCell") << "queued in the first fall, it runs when the board takes input";
    RunSeconds(1);
    SaveScreenshot("TipWarningLights");
    for (const auto& [cell, light] : Lights->Cells())
        EXPECT_EQ(WarningTutorialAttribute::CellOrder(*light.Get()), WarningTutorialAttribute::TipOrder);
    DismissBubble();
    for (const auto& [cell, light] : Lights->Cells())
        EXPECT_EQ(WarningTutorialAttribute::CellOrder(*light.Get()), WarningCell::LampOrder);
    EXPECT_TRUE(Recorded("WarningCell"));
}

TEST_F(TipScreenshot, TheFirstBoosterTipOverLevelOne) {
    Record({});
    BuildGame();
    PlayFromTheMenu();
    RunSeconds(1.2f - 2.f / 60); // the glow at its brightest again after its first fade
    const auto* tip = dynamic_cast<const BoosterTutorialAttribute*>(Tips->Current());
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->Glow(), nullptr);
    SaveScreenshot("TipBooster");
    // The glow's ring shows around the lifted button, over the veil.
    const Engine::Rect button = tip->Button()->RectTransform()->WorldRect();
    int brightest = 0;
    for (float below = 0; below < 0.3f; below += 0.01f)
        brightest = std::max(
            brightest,
            static_cast<int>(Pixel({button.x + button.width * 0.5f, button.y - button.height * below, 0}).g));
    EXPECT_GT(brightest, 150);
}

} // namespace
