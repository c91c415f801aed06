// The tutorial's two scripted drags on a hand-made board laid out for them, resumed at the step
// where the script starts: the hand and the glow, the untouchable tiles, wrong drops undone for the
// whole dragged block, and when TutorialExecuted and TutorialCompleted come.
#include "engine/core/GameObject.h"
#include "game/play/tutorial/TutorialGameMode.h"
#include "tests/game/play/PlayFixture.h"

namespace PlayTesting {
namespace {

std::vector<std::string> QuietRows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(i % 2 ? "b c d e f g" : "c d e f g h");
    return rows;
}

// Dragging (3, 4) left lines three b up; then dragging (5, 3) left drops it onto (4, 4), next to
// the two a of the bottom row.
const std::vector<std::string> Scripted = {". . . . . .", ". . . . . .", ". . . . . .",
                                           ". . . . . a", "b b . b . d", "c d e a a h"};
// The same with the scripted tile the left end of a block of two.
const std::vector<std::string> ScriptedBlock = {". . . . . .", ". . . . . .", ". . . . . .",
                                                ". . . . . a", "b . . bc d",  "c d e a a h"};

class TutorialDrags : public PlayFixture {
protected:
    void TearDown() override {
        Tutorial = nullptr;
        PlayFixture::TearDown();
    }

    void Begin(const std::vector<std::string>& board) {
        Start({.Board = board,
               .Rows = QuietRows(12),
               .Steps = 8,
               .MandatoryHeight = 3,
               .Mode = GameModeType::Tutorial,
               .StartStep = TutorialGameMode::ScriptStep});
        Tutorial = dynamic_cast<TutorialGameMode*>(Mode);
        ASSERT_NE(Tutorial, nullptr);
        Tutorial->TutorialExecuted().Add([this] { Note("TutorialExecuted"); });
        Tutorial->TutorialCompleted().Add([this] { Note("TutorialCompleted"); });
        ASSERT_TRUE(Settle());
        RunFrames(2);
    }

    TutorialGameMode* Tutorial = nullptr;
};

TEST_F(TutorialDrags, TheFirstCommandShowsTheHandAndTheGlowAndLocksTheListedTiles) {
    Begin(Scripted);
    ASSERT_NE(dynamic_cast<Tutorial1*>(Tutorial->Current()), nullptr);
    EXPECT_EQ(Order().find("TutorialExecuted"), Order().rfind("TutorialExecuted"));
    Engine::GameObject* hand = Tutorial->Current()->HandGesture();
    Engine::GameObject* glow = Tutorial->Current()->TileGlow();
    ASSERT_TRUE(hand && glow);
    // The hand rests in the middle of the row below the board.
    const Engine::Vector3 center = (CellPosition(Coord(0, 6)) + CellPosition(Coord(5, 6))) * 0.5f;
    EXPECT_NEAR(Tutorial->Current()->Center().x, center.x, 1e-4);
    EXPECT_NEAR(Tutorial->Current()->Center().y, center.y, 1e-4);
    EXPECT_NEAR(glow->GetTransform().Position().x, CellPosition(Coord(2, 4)).x, 1e-4);
    for (Coord cell : Tutorial->Current()->DisabledCoords())
        if (Item* item = Board->FindItem(cell.x, cell.y))
            EXPECT_FALSE(item->Interactable) << cell.x << "," << cell.y;
    EXPECT_TRUE(Board->FindItem(3, 4)->Interactable);
}

TEST_F(TutorialDrags, TheHandGrowsFromNothingAndRepeatsItsGestureEveryThreeSeconds) {
    Begin(Scripted);
    Engine::GameObject* hand = Tutorial->Current()->HandGesture();
    ASSERT_NE(hand, nullptr);
    const Engine::Vector3 rest = Tutorial->Current()->Center();
    std::vector<double> atRest; // times the hand is back at rest and shrunk to nothing
    const double start = Engine::Time::GameTimeDouble();
    bool wasAway = false;
    while (Engine::Time::GameTimeDouble() - start < 6.5) {
        RunFrames(1);
        const bool home = (hand->GetTransform().Position() - rest).Magnitude() < 1e-3 &&
                          hand->GetTransform().LocalScale().x < 1e-3;
        if (!home) wasAway = true;
        if (home && wasAway) {
            atRest.push_back(Engine::Time::GameTimeDouble() - start);
            wasAway = false;
        }
    }
    ASSERT_GE(atRest.size(), 2u);
    EXPECT_NEAR(atRest[1] - atRest[0], 3.0, 0.05);
}

TEST_F(TutorialDrags, AWrongDropPutsTheTileBackAndCountsNothing) {
    Begin(Scripted);
    const size_t from = Events.size();
    Drag(Coord(3, 4), 1);
    RunFrames(3);
    EXPECT_EQ(Order(from), "") << "no drop, no move, no step";
    EXPECT_NEAR(Board->FindItem(3, 4)->GetTransform().Position().x, CellPosition(Coord(3, 4)).x, 1e-4);
    EXPECT_EQ(Mode->Step(), TutorialGameMode::ScriptStep);
    EXPECT_NE(dynamic_cast<Tutorial1*>(Tutorial->Current()), nullptr);
}

TEST_F(TutorialDrags, AWrongDropPutsTheWholeDraggedBlockBack) {
    Begin(ScriptedBlock);
    Item* left = Board->FindItem(3, 4);
    Item* right = Board->FindItem(4, 4);
    ASSERT_EQ(Board->GetBlock(left).size(), 2u);
    Drag(Coord(3, 4), -2);
    RunFrames(3);
    EXPECT_NEAR(left->GetTransform().Position().x, CellPosition(Coord(3, 4)).x, 1e-4);
    EXPECT_NEAR(right->GetTransform().Position().x, CellPosition(Coord(4, 4)).x, 1e-4)
        << "the block's other tile is not left behind where it was dragged";
}

TEST_F(TutorialDrags, ADropIntoItsOwnCellChangesNothing) {
    Begin(Scripted);
    const size_t from = Events.size();
    Drag(Coord(3, 4), 0);
    RunFrames(3);
    EXPECT_EQ(Order(from), "Dropped(same)");
    EXPECT_NE(dynamic_cast<Tutorial1*>(Tutorial->Current()), nullptr);
}

TEST_F(TutorialDrags, BothScriptedDropsPlayTheirMovesAndReportInTheirTimings) {
    Begin(Scripted);
    size_t from = Events.size();
    Drag(Coord(3, 4), -1);
    const double firstDrop = TimeOf("Dropped(moved)", from);
    EXPECT_NEAR(TimeOf("TutorialCompleted", from), firstDrop, 1e-9) << "at once";
    EXPECT_EQ(Tutorial->Current()->HandGesture(), nullptr);
    ASSERT_TRUE(Settle());
    RunFrames(70);
    // 1 s after the first move's match pass the second command begins.
    const size_t matched = IndexOf("Matched(3)", from);
    ASSERT_LT(matched, Events.size());
    EXPECT_NEAR(TimeOf("TutorialExecuted", from) - Events[matched].Time,
                TutorialGameMode::SecondCommandDelay + GameMode::DefaultMatchWait, 0.05);
    ASSERT_NE(dynamic_cast<Tutorial2*>(Tutorial->Current()), nullptr);

    from = Events.size();
    Drag(Coord(5, 3), -1);
    const double secondDrop = TimeOf("Dropped(moved)", from);
    ASSERT_GT(secondDrop, 0);
    for (Item* item : Board->GetItems())
        EXPECT_TRUE(item->Interactable);
    ASSERT_TRUE(Settle());
    RunFrames(70);
    EXPECT_LT(IndexOf("Matched(3)", from), Events.size()) << "the second scripted move matches";
    EXPECT_NEAR(TimeOf("TutorialCompleted", from) - secondDrop, TutorialGameMode::LastCompletedDelay, 0.02);
    EXPECT_EQ(Tutorial->Current(), nullptr);
}

TEST_F(TutorialDrags, TheHandDragsTheScriptedTileTowardsTheGlow) {
    OpenDisplay();
    Begin(Scripted);
    Engine::GameObject* hand = Tutorial->Current()->HandGesture();
    ASSERT_NE(hand, nullptr);
    RunFrames(60); // one second in: pressed, on its way from the tile to the glowing cell
    SaveScreenshot("tutorial-hand-gesture");
    const Engine::Vector3 at = hand->GetTransform().Position();
    EXPECT_LT(at.x, CellPosition(Coord(3, 4)).x + 1e-3);
    EXPECT_GT(at.x, CellPosition(Coord(2, 4)).x - 1e-3);
    EXPECT_NEAR(hand->GetTransform().LocalScale().x, TutorialCommand::PressedScale, 1e-3);
}

TEST_F(TutorialDrags, TheEndStopsTheScriptsDelayedSteps) {
    Begin(Scripted);
    const size_t from = Events.size();
    Drag(Coord(3, 4), -1);
    RunFrames(30); // within the second between the match pass and the second command
    Mode->End();
    RunFrames(120);
    EXPECT_EQ(IndexOf("TutorialExecuted", from), Events.size());
}

} // namespace
} // namespace PlayTesting
