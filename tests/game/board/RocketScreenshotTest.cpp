// A headless screenshot of a horizontal rocket in mid-flight over a board of picture tiles: its
// own picture gone from its cell, the two heads out on either side of it. Written to
// <build>/test-screenshots/RocketMidFlight.png.
#include "engine/core/Math.h"
#include "game/board/records/DefaultItemData.h"
#include "game/board/boosteritems/HorizontalRocketItem.h"
#include "game/board/items/ItemPictures.h"
#include "tests/game/board/BoosterItemFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace BoardTesting;

constexpr Engine::Color Backdrop = Engine::Color::FromBytes(40, 62, 104);

class RocketScreenshotTest : public SpecialItemFixture {};

TEST_F(RocketScreenshotTest, HeadsFlyOutOfTheRocketsCellAlongItsRow) {
    ASSERT_GT(ItemPictures::Count(), 0) << "the packaged picture set is needed";
    MainCamera().SetOrthographicSize(7);
    MainCamera().SetBackgroundColor(Backdrop);
    Creator* creator = MakeBoard({"XXXXXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX"});
    const Coord at(3, 2);
    auto* rocket = Place<HorizontalRocketItem>(creator, ItemType::HorizontalRocket, at);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x) {
            if (Coord(x, y) == at) continue;
            auto record = ItemData::Create(ItemType::Default);
            record->Position = Coord(x, y);
            dynamic_cast<DefaultItemData&>(*record).Asset = ItemAsset((x + 2 * y) % ItemPictures::Count());
            creator->AddItem(*record);
        }
    RunSeconds(1.6f); // the tiles have popped in, the rocket has sprung to full size
    const Engine::Vector3 cell = CellPosition(*creator, at);
    const SDL_Color before = PixelAt(cell);
    EXPECT_FALSE(Testing::ColorNear(before, {40, 62, 104, 255}, 8)) << "no rocket drawn in its cell";

    ASSERT_TRUE(rocket->Execute());
    const Engine::Ref<HorizontalRocketHead> left(rocket->LeftRocket()), right(rocket->RightRocket());
    RunFrames(7); // 1.75 units out
    SaveScreenshot("RocketMidFlight");

    ASSERT_NE(left.Get(), nullptr);
    ASSERT_NE(right.Get(), nullptr);
    const Engine::Vector3 leftAt = left.Get()->GetTransform().Position();
    const Engine::Vector3 rightAt = right.Get()->GetTransform().Position();
    EXPECT_NEAR(leftAt.x, cell.x - 1.75f, 1e-3f);
    EXPECT_NEAR(rightAt.x, cell.x + 1.75f, 1e-3f);
    EXPECT_TRUE(Testing::ColorNear(PixelAt(cell), {40, 62, 104, 255}, 8)) << "the rocket's picture stayed";
    EXPECT_FALSE(Testing::ColorNear(PixelAt(leftAt), {40, 62, 104, 255}, 8)) << "no left head drawn";
    EXPECT_FALSE(Testing::ColorNear(PixelAt(rightAt), {40, 62, 104, 255}, 8)) << "no right head drawn";
}

} // namespace
