// The dynamite: the eight cells around it, rows from the one above to the one below, each left to
// right, hit once 0.1 s after it goes off; holes and the board's edge are left out; the fuse burns
// only while the item is enabled.
#include "game/board/boosteritems/DynamiteItem.h"
#include "tests/game/board/BoosterItemFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace BoardTesting;

// One board, top row first, with the dynamite's cell and the cells it must hit, written as
// (column,row) in the order the hits arrive.
struct AreaCase {
    const char* Name;
    std::vector<std::string> Board;
    Coord Cell;
    const char* Expected;
};

// GoogleTest finds this by argument type and prints the case by name instead of dumping its bytes.
void PrintTo(const AreaCase& c, std::ostream* out) {
    *out << c.Name;
}

// The dynamite's own cell is in none of the lists. In NextToHoles the cells (1,0) and (0,2) are
// holes, so six of the eight neighbours remain; BottomEdge sits in the last column and the last
// row, which leaves three.
const AreaCase AreaCases[] = {
    {"Middle", {"XXX", "XXX", "XXX"}, Coord(1, 1), "(0,0) (1,0) (2,0) (0,1) (2,1) (0,2) (1,2) (2,2)"},
    {"Corner", {"XXX", "XXX", "XXX"}, Coord(0, 0), "(1,0) (0,1) (1,1)"},
    {"NextToHoles", {"X.X", "XXX", ".XX"}, Coord(1, 1), "(0,0) (2,0) (0,1) (2,1) (1,2) (2,2)"},
    {"BottomEdge", {"XXXX", "XXXX"}, Coord(3, 1), "(2,0) (3,0) (2,1)"},
};

class DynamiteAreaTest : public SpecialItemFixture, public testing::WithParamInterface<AreaCase> {};

TEST_P(DynamiteAreaTest, HitsEachPlayableNeighbourOnceInRowOrder) {
    const AreaCase& c = GetParam();
    Creator* creator = MakeBoard(c.Board);
    auto* dynamite = Place<DynamiteItem>(creator, ItemType::Dynamite, c.Cell);
    ASSERT_NE(dynamite, nullptr);
    FillProbes(creator);
    Follow(dynamite);
    // The event listener and the log capture both have to be in place before Execute, since the
    // sound and the Executed event come at once, before another frame runs.
    Testing::LogCapture log;
    EXPECT_TRUE(dynamite->Execute());
    EXPECT_TRUE(log.Contains("DummyAudioService PlaySfx index = 10."));
    EXPECT_EQ(Events, (std::vector<std::string>{"Executed 0.3"}));
    // 0.08 s is still short of the 0.1 s fuse; the next 0.05 s brings the total to 0.13 s and past
    // it.
    RunSeconds(0.08f);
    EXPECT_TRUE(Hits->empty()) << "hit before the fuse burnt down";
    RunSeconds(0.05f);
    EXPECT_EQ(HitText(), c.Expected);
    for (const Hit& hit : *Hits) {
        EXPECT_EQ(hit.Cause, "Booster");
        EXPECT_EQ(hit.Frame, Hits->front().Frame) << "all at once";
    }
    // At 0.13 s the hits are done but Completed has not come; it follows within the next 0.2 s.
    EXPECT_EQ(Events.size(), 1u);
    RunSeconds(0.2f);
    EXPECT_EQ(Events, (std::vector<std::string>{"Executed 0.3", "Completed 0.3"}));
    EXPECT_EQ(HitText(), c.Expected) << "hit again";
}

INSTANTIATE_TEST_SUITE_P(Areas, DynamiteAreaTest, testing::ValuesIn(AreaCases),
                         [](const testing::TestParamInfo<AreaCase>& info) {
                             return std::string(info.param.Name);
                         });

class DynamiteTest : public SpecialItemFixture {};

TEST_F(DynamiteTest, ASecondClickAfterItWentOffDoesNothing) {
    Creator* creator = MakeBoard({"XXX", "XXX"});
    auto* dynamite = Place<DynamiteItem>(creator, ItemType::Dynamite, Coord(1, 0));
    FillProbes(creator);
    Follow(dynamite);
    RunSeconds(0.3f);
    Click(dynamite->GetGameObject());
    EXPECT_TRUE(dynamite->IsExecuted());
    EXPECT_FALSE(dynamite->Execute());
    dynamite->TakeDamage(BoosterDamaging::Make());
    // Long enough for a second fuse and a second completion, so a repeat would show up in the hit
    // text or the events.
    RunSeconds(0.5f);
    EXPECT_EQ(HitText(), "(0,0) (2,0) (0,1) (1,1) (2,1)");
    EXPECT_EQ(Events, (std::vector<std::string>{"Executed 0.3", "Completed 0.3"}));
}

TEST_F(DynamiteTest, TheFuseBurnsOnlyWhileTheItemIsEnabled) {
    Creator* creator = MakeBoard({"XXX"});
    auto* dynamite = Place<DynamiteItem>(creator, ItemType::Dynamite, Coord(1, 0));
    ASSERT_NE(dynamite->Fuze(), nullptr);
    EXPECT_TRUE(dynamite->Fuze()->IsPlaying());
    dynamite->SetIsEnabled(false);
    EXPECT_FALSE(dynamite->Fuze()->IsEmitting());
    dynamite->SetIsEnabled(true);
    EXPECT_TRUE(dynamite->Fuze()->IsEmitting());
}

} // namespace
