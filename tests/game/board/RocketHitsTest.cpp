// The rockets: which cells each head hits and in what order (at most one per head per frame at
// 60 fps, every cell it passed at any frame rate); the flight time they report and keep; the heads
// that fly on after the rocket and then go.
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/board/boosteritems/HorizontalRocketItem.h"
#include "game/board/boosteritems/VerticalRocketItem.h"
#include "tests/game/board/BoosterItemFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace BoardTesting;

class RocketHitsTest : public SpecialItemFixture {
protected:
    // Runs frames until the item completes (at most 3 s), checking after each that every head hit
    // at most one cell: one on either side of the rocket's cell along the axis.
    void FlyOut(const Engine::Ref<BoosterItem>& rocket, Coord from, bool horizontal) {
        for (int frame = 0; frame < 180 && rocket.Get(); ++frame) {
            // Hits only ever grows here, so the entries from this index on are the ones the coming
            // frame adds.
            const size_t before = Hits->size();
            RunFrames(1);
            int lower = 0, upper = 0;
            for (size_t i = before; i < Hits->size(); ++i) {
                const Coord cell = (*Hits)[i].Cell;
                // A hit level with the rocket counts as upper. With the rocket at x = 2, a hit at
                // x = 1 raises lower and one at x = 3 raises upper.
                const int32_t at = horizontal ? cell.x : cell.y;
                ((at < (horizontal ? from.x : from.y)) ? lower : upper)++;
            }
            EXPECT_LE(lower, 1) << "frame " << frame;
            EXPECT_LE(upper, 1) << "frame " << frame;
        }
        // The Ref turns null once the rocket is destroyed; if the loop ran out of frames instead,
        // it still points to the rocket and the test fails here.
        EXPECT_EQ(rocket.Get(), nullptr) << "the rocket did not complete";
    }

    // The hits of one side, in order.
    std::vector<Coord> Side(bool lower, Coord from, bool horizontal) const {
        std::vector<Coord> side;
        for (const Coord& cell : HitCells()) {
            // Only a strictly smaller coordinate is lower, so a hit on the rocket's own cell would
            // turn up in the upper side's text and break the comparison there.
            const bool isLower = horizontal ? cell.x < from.x : cell.y < from.y;
            if (isLower == lower) side.push_back(cell);
        }
        return side;
    }
};

struct RowCase {
    const char* Name;
    // The index in the string is the column. The string becomes row 1 of a three-row board, which
    // is why every expected cell has y = 1.
    const char* Row;   // "X" playable, "." hole, "o" playable but empty
    int32_t Column;    // the rocket's
    const char* Left;  // expected hits of the left head, in order
    const char* Right; // and of the right head
};

// In EmptyCellIsPassed the rocket stands at column 4: the left head hits 3, passes the empty 2,
// then hits 1 and 0; the right head hits 5 and passes the empty 6.
const RowCase RowCases[] = {
    {"FullRow", "XXXXXXX", 2, "(1,1) (0,1)", "(3,1) (4,1) (5,1) (6,1)"},
    {"HoleIsPassed", "XXX.XXX", 1, "(0,1)", "(2,1) (4,1) (5,1) (6,1)"},
    {"EmptyCellIsPassed", "XXoXXXo", 4, "(3,1) (1,1) (0,1)", "(5,1)"},
    {"AtTheEdge", "XXXX", 0, "", "(1,1) (2,1) (3,1)"},
};

class HorizontalRocketRowTest : public RocketHitsTest, public testing::WithParamInterface<RowCase> {};

TEST_P(HorizontalRocketRowTest, HeadsHitThePlayableCellsOfTheRowNearestFirst) {
    const RowCase& c = GetParam();
    std::string mask(c.Row);
    // An "o" cell must be playable on the board, so it is built as "X" and loses its tile further
    // down; c.Row keeps the original letters to find it by.
    std::ranges::replace(mask, 'o', 'X');
    const std::string full(mask.size(), 'X');
    // The full rows above and below are there to catch stray hits: one would add a cell with y = 0
    // or y = 2 to the texts compared below.
    Creator* creator = MakeBoard({full, mask, full});
    const Coord at(c.Column, 1);
    auto* rocket = Place<HorizontalRocketItem>(creator, ItemType::HorizontalRocket, at);
    ASSERT_NE(rocket, nullptr);
    FillProbes(creator);
    for (size_t x = 0; x < mask.size(); ++x)
        if (c.Row[x] == 'o') {
            // Needs FillProbes first, since FindItem is dereferenced without a check, and must
            // come before Execute so that the cell is already empty when the rocket goes off.
            Engine::DestroyImmediate(&creator->FindItem(static_cast<int32_t>(x), 1)->GetGameObject());
        }
    EXPECT_TRUE(rocket->Execute());
    FlyOut(Engine::Ref<BoosterItem>(rocket), at, true);
    EXPECT_EQ(Text(Side(true, at, true)), c.Left);
    EXPECT_EQ(Text(Side(false, at, true)), c.Right);
    for (const Hit& hit : *Hits)
        EXPECT_EQ(hit.Cause, "Booster");
}

INSTANTIATE_TEST_SUITE_P(Rows, HorizontalRocketRowTest, testing::ValuesIn(RowCases),
                         [](const testing::TestParamInfo<RowCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(RocketHitsTest, AVerticalRocketHitsTheTilesOfItsColumnUpAndDown) {
    // Column 0 has its hole at y = 2, between the rocket at y = 3 and the tiles at y = 1 and 0.
    // Column 1 is whole, so a hit in the wrong column would show as x = 1.
    Creator* creator = MakeBoard({"XX", "XX", ".X", "XX", "XX", "XX"});
    const Coord at(0, 3);
    auto* rocket = Place<VerticalRocketItem>(creator, ItemType::VerticalRocket, at);
    FillProbes(creator);
    EXPECT_TRUE(rocket->Execute());
    FlyOut(Engine::Ref<BoosterItem>(rocket), at, false);
    EXPECT_EQ(Text(Side(true, at, false)), "(0,1) (0,0)"); // the hole is never queued
    EXPECT_EQ(Text(Side(false, at, false)), "(0,4) (0,5)");
}

TEST_F(RocketHitsTest, AVerticalRocketQueuesOnlyTheTilesThereWhenItGoesOff) {
    Creator* creator = MakeBoard({"X", "X", "X", "X", "X", "X"});
    const Coord at(0, 5);
    auto* rocket = Place<VerticalRocketItem>(creator, ItemType::VerticalRocket, at);
    // Row 1 is left out on purpose: it is the cell that is empty at launch and gets a tile
    // afterwards.
    for (int32_t y : {0, 2, 3, 4})
        Probe(creator, Coord(0, y));
    EXPECT_TRUE(rocket->Execute());
    // Another effect takes the nearest queued tile; a tile arrives in the cell that was empty.
    Engine::DestroyImmediate(&creator->FindItem(0, 4)->GetGameObject());
    // No frame has run since Execute, so neither head has moved yet; what is hit from here on
    // shows that the targets were fixed inside Execute and not looked up on the way.
    ProbeTile* late = Probe(creator, Coord(0, 1));
    FlyOut(Engine::Ref<BoosterItem>(rocket), at, false);
    // Queued were y = 4, 3, 2 and 0. The tile at 4 is gone, so it is skipped without stopping the
    // head, and the newcomer at 1 is passed over.
    EXPECT_EQ(HitText(), "(0,3) (0,2) (0,0)");
    EXPECT_EQ(late->Hits, 0);
}

TEST_F(RocketHitsTest, ARocketInNoCellFliesAndCompletesButHitsNothing) {
    Creator* creator = MakeBoard({"XXX", "XXX"});
    auto* rocket = Place<HorizontalRocketItem>(creator, ItemType::HorizontalRocket, Coord(1, 0));
    FillProbes(creator);
    // This takes the rocket out of the grid but leaves the object alive; the same pointer is
    // executed below.
    creator->RemoveItem(1, 0);
    Follow(rocket);
    EXPECT_TRUE(rocket->Execute());
    FlyOut(Engine::Ref<BoosterItem>(rocket), Coord(1, 0), true);
    EXPECT_TRUE(Hits->empty());
    ASSERT_EQ(Events.size(), 2u);
}

struct FlightCase {
    const char* Name;
    bool Horizontal;
    std::vector<std::string> Board;
    Coord Cell;
    // The distance from the cell's centre to the farther edge of the board, at 15 units a second.
    // Column 4 of 7 has its centre at x = -3.5 + 4.5 = 1, which is 4.5 from the left edge: 4.5 /
    // 15 = 0.3.
    float Expected; // seconds
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in
// failures instead of the bytes of the struct.
void PrintTo(const FlightCase& c, std::ostream* out) {
    *out << c.Name;
}

// 7 x 3 cells around the origin: x from -3.5 to 3.5, y from -1.5 to 1.5; 3 x 9: y -4.5 to 4.5.
const FlightCase FlightCases[] = {
    {"HorizontalAtX1", true, {"XXXXXXX", "XXXXXXX", "XXXXXXX"}, Coord(4, 1), 0.3f},
    {"HorizontalAtX0", true, {"XXXXXXX", "XXXXXXX", "XXXXXXX"}, Coord(3, 1), 3.5f / 15},
    {"VerticalAtY2",
     false,
     {"XXX", "XXX", "XXX", "XXX", "XXX", "XXX", "XXX", "XXX", "XXX"},
     Coord(1, 2),
     6.5f / 15},
};

class RocketFlightTest : public RocketHitsTest, public testing::WithParamInterface<FlightCase> {};

TEST_P(RocketFlightTest, ReportsItsFlightTimeCompletesAfterItAndItsHeadsGo2sLater) {
    const FlightCase& c = GetParam();
    Creator* creator = MakeBoard(c.Board);
    // Both arms of the conditional need one common type, so the first is cast to the base and the
    // second converts by itself.
    BoosterItem* rocket = c.Horizontal ? static_cast<BoosterItem*>(Place<HorizontalRocketItem>(
                                             creator, ItemType::HorizontalRocket, c.Cell))
                                       : Place<VerticalRocketItem>(creator, ItemType::VerticalRocket, c.Cell);
    ASSERT_NE(rocket, nullptr);
    // The heads are taken while the rocket still exists, because it is gone when they are checked
    // at the end; the Refs show when each head goes.
    std::vector<Engine::Ref<Engine::GameObject>> heads;
    if (auto* h = dynamic_cast<HorizontalRocketItem*>(rocket))
        heads = {&h->LeftRocket()->GetGameObject(), &h->RightRocket()->GetGameObject()};
    if (auto* v = dynamic_cast<VerticalRocketItem*>(rocket))
        heads = {&v->UpRocket()->GetGameObject(), &v->DownRocket()->GetGameObject()};
    ASSERT_EQ(heads.size(), 2u);
    // -1 stands for "not raised yet"; a real duration is never negative, so the check before the
    // end of the flight can tell the two apart.
    float executed = -1, completed = -1;
    rocket->Executed.Add([&](BoosterItem*, const BoosterItemEventArgs& e) { executed = e.Duration; });
    rocket->Completed.Add([&](BoosterItem*, const BoosterItemEventArgs& e) { completed = e.Duration; });
    const Engine::Ref<BoosterItem> ref(rocket);

    rocket->Execute();
    // Executed is raised inside Execute: no frame has run yet, and the duration is already known.
    EXPECT_FLOAT_EQ(executed, c.Expected);
    for (const auto& head : heads) {
        ASSERT_NE(head.Get(), nullptr);
        EXPECT_TRUE(head.Get()->ActiveSelf());
        // A head without a parent does not go down with the rocket's object, which is what lets it
        // fly on after the rocket completes.
        EXPECT_EQ(head.Get()->GetTransform().Parent(), nullptr) << "a head stayed on the rocket";
    }
    // The two runs bracket the end of the flight: 0.05 s before it the rocket must still be there,
    // 0.05 s after it the rocket must be gone.
    RunSeconds(c.Expected - 0.05f);
    EXPECT_NE(ref.Get(), nullptr);
    EXPECT_LT(completed, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FLOAT_EQ(completed, c.Expected);
    // This reaches 1.85 s after the flight time, and the next run 2.1 s, so the heads' 2 s must
    // end between the two checks.
    RunSeconds(1.8f);
    for (const auto& head : heads)
        EXPECT_NE(head.Get(), nullptr) << "a head went before its 2 s";
    RunSeconds(0.25f);
    for (const auto& head : heads)
        EXPECT_EQ(head.Get(), nullptr) << "a head outlived its 2 s";
}

INSTANTIATE_TEST_SUITE_P(Flights, RocketFlightTest, testing::ValuesIn(FlightCases),
                         [](const testing::TestParamInfo<FlightCase>& info) {
                             return std::string(info.param.Name);
                         });

struct FrameCase {
    const char* Name;
    bool Horizontal;
    double FrameSeconds;
};

void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.Name;
}

// At 15 units a second and one unit a cell, a head moves 0.25 cells in a frame at 60 fps, 1.5 at
// 10 fps and 3 at 5 fps.
const FrameCase FrameCases[] = {
    {"HorizontalAt60fps", true, 1.0 / 60}, {"HorizontalAt10fps", true, 0.1}, {"HorizontalAt5fps", true, 0.2},
    {"VerticalAt60fps", false, 1.0 / 60},  {"VerticalAt10fps", false, 0.1},  {"VerticalAt5fps", false, 0.2},
};

class RocketFrameLengthTest : public RocketHitsTest, public testing::WithParamInterface<FrameCase> {};

// A long frame carries a head over several cells at once; it hits each of them, nearest first,
// as the frames of a smooth game would have.
TEST_P(RocketFrameLengthTest, HeadsHitEveryCellTheyPassedWhateverTheFrameLength) {
    const FrameCase& c = GetParam();
    const std::string row = "XXXXXXX";
    Creator* creator =
        c.Horizontal ? MakeBoard({row, row, row}) : MakeBoard(std::vector<std::string>(7, "XXX"));
    // At one end of its line, so that one head has six cells to cross.
    const Coord at = c.Horizontal ? Coord(0, 1) : Coord(1, 6);
    BoosterItem* rocket =
        c.Horizontal
            ? static_cast<BoosterItem*>(Place<HorizontalRocketItem>(creator, ItemType::HorizontalRocket, at))
            : Place<VerticalRocketItem>(creator, ItemType::VerticalRocket, at);
    ASSERT_NE(rocket, nullptr);
    FillProbes(creator);
    const Engine::Ref<BoosterItem> ref(rocket);
    EXPECT_TRUE(rocket->Execute());
    // Steps the world directly, since the frame length varies by case. FlyOut would not do here:
    // its limit of one hit per side per frame does not hold for long frames. The farther edge is
    // 6.5 units away, about 0.43 s, so 200 frames are ample even at 60 fps.
    for (int frame = 0; frame < 200 && ref.Get(); ++frame)
        Engine::World::Step(c.FrameSeconds);
    EXPECT_EQ(ref.Get(), nullptr) << "the rocket did not complete";
    if (c.Horizontal)
        EXPECT_EQ(HitText(), "(1,1) (2,1) (3,1) (4,1) (5,1) (6,1)");
    else
        EXPECT_EQ(HitText(), "(1,5) (1,4) (1,3) (1,2) (1,1) (1,0)");
}

INSTANTIATE_TEST_SUITE_P(Frames, RocketFrameLengthTest, testing::ValuesIn(FrameCases),
                         [](const testing::TestParamInfo<FrameCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(RocketHitsTest, HeadsFlyAt15UnitsASecondInOppositeDirections) {
    Creator* creator = MakeBoard({"XXXXXXX"});
    auto* rocket = Place<HorizontalRocketItem>(creator, ItemType::HorizontalRocket, Coord(3, 0));
    // Both heads start at the rocket's position and are held by Ref, since they leave the rocket
    // when it is executed.
    const Engine::Ref<HorizontalRocketHead> left(rocket->LeftRocket()), right(rocket->RightRocket());
    const float x = rocket->GetTransform().Position().x;
    rocket->Execute();
    // Six frames at 60 fps last 0.1 s, and 0.1 s at 15 units a second gives the 1.5 units expected
    // on either side.
    RunFrames(6);
    EXPECT_NEAR(left.Get()->GetTransform().Position().x, x - 1.5f, 1e-4f);
    EXPECT_NEAR(right.Get()->GetTransform().Position().x, x + 1.5f, 1e-4f);
}

} // namespace
