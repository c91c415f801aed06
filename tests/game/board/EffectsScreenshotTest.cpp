// A headless screenshot of the board's passing effects over a board of picture tiles: three
// collectables leaving the bottom cells where tiles died for the score above the board (one past
// the board, one crossing it above the tiles, one still in its cell) and two star explosions in
// the cells of other dead tiles.
// Written to <build>/test-screenshots/CollectAndExplode.png.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/board/effects/CollectManager.h"
#include "game/board/effects/ExplodeManager.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/records/DefaultItemData.h"
#include "tests/game/board/BoosterItemFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace BoardTesting;

constexpr Engine::Color Backdrop = Engine::Color::FromBytes(40, 62, 104);
constexpr SDL_Color BackdropPixel{40, 62, 104, 255};

class EffectsScreenshotTest : public SpecialItemFixture {};

TEST_F(EffectsScreenshotTest, CollectablesFlyToTheScoreAndStarsBurstWhereTilesDied) {
    ASSERT_GT(ItemPictures::Count(), 0) << "the packaged picture set is needed";
    MainCamera().SetOrthographicSize(7);
    MainCamera().SetBackgroundColor(Backdrop);
    Creator* creator = MakeBoard({"XXXXXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX"});
    const std::vector<Coord> collected{Coord(1, 4), Coord(3, 4), Coord(5, 4)};
    const std::vector<Coord> exploded{Coord(2, 1), Coord(5, 1)};
    auto dead = [&](Coord c) {
        return std::ranges::find(collected, c) != collected.end() ||
               std::ranges::find(exploded, c) != exploded.end();
    };
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x) {
            if (dead(Coord(x, y))) continue;
            auto record = ItemData::Create(ItemType::Default);
            record->Position = Coord(x, y);
            dynamic_cast<DefaultItemData&>(*record).Asset = ItemAsset((x + 2 * y) % ItemPictures::Count());
            creator->AddItem(*record);
        }
    RunSeconds(0.5f); // the tiles have popped in

    Engine::GameObject* score = Engine::GameObject::Create("Score");
    score->GetTransform().SetPosition({-2, 6, 0});
    CollectManager collect;
    ExplodeManager explode;
    explode.SetExplodeType(ExplodeType::Default);
    std::vector<Engine::Vector3> from, at;
    for (Coord c : collected)
        from.push_back(CellPosition(*creator, c));
    for (Coord c : exploded)
        at.push_back(CellPosition(*creator, c));
    explode.Explode(at);
    collect.Collect(from, score->GetTransform(), 1);
    RunSeconds(0.25f);
    SaveScreenshot("CollectAndExplode");

    const std::vector<BaseCollect*> flying = collect.CollectItems();
    ASSERT_EQ(flying.size(), 3u);
    const Engine::Vector3 first = flying[0]->GetTransform().Position();
    EXPECT_GT(first.y, from[0].y + 1) << "the first has left for the score";
    EXPECT_LT(first.y, 6 - 0.5f) << "and is still on its way";
    EXPECT_EQ(flying[2]->GetTransform().Position(), from[2]) << "the last has not left yet";
    // The one crossing the board draws over the tiles: the middle of the star is its gold.
    EXPECT_TRUE(Testing::ColorNear(PixelAt(flying[1]->GetTransform().Position()), {255, 199, 51, 255}, 40))
        << "the collectable crossing the board is hidden";
    for (BaseCollect* item : flying)
        EXPECT_FALSE(Testing::ColorNear(PixelAt(item->GetTransform().Position()), BackdropPixel, 8))
            << "no collectable drawn at " << item->GetTransform().Position().x << ", "
            << item->GetTransform().Position().y;
    for (const Engine::Vector3& p : at)
        EXPECT_FALSE(Testing::ColorNear(PixelAt(p), BackdropPixel, 8)) << "no explosion drawn in its cell";
}

} // namespace
