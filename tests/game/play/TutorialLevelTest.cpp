// The tutorial level as a fresh player meets it, built from the packaged configuration, level
// files and picture sets the way the level controller builds a level: the first settling leaves
// the board where the two scripted drags each make a match.
#include "game/board/layout/BoardFraming.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/play/tutorial/TutorialGameMode.h"
#include "tests/game/play/PlayFixture.h"

namespace PlayTesting {
namespace {

const Padding PlayPadding(1.75f, 0.65f, 1.75f, 0.65f);

// Unlike the tests that call Start with a hand-made board, this one fills Board, Mode and Lights
// itself, so the base fixture's Drag, Settle and event log work on a level built from the real
// data.
class TutorialLevel : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // These resets follow the base SetUp so that nothing it put into the configuration reaches
        // the level built later.
        GameConfiguration::ResetForTests(); // the packaged configuration
        ChooseImageManager::ResetForTests();
        OpenDisplay();
    }
    void TearDown() override {
        // Tutorial is a second pointer to the object Mode points to, so it is cleared before the
        // base class takes the level down.
        Tutorial = nullptr;
        ChooseImageManager::ResetForTests();
        LayoutSettings::ResetForTests();
        PlayFixture::TearDown();
    }

    void BuildTutorial() {
        const LevelData& level = *PlayerData::Level().Data();
        ASSERT_EQ(level.ID, 0) << "a fresh player starts with the tutorial";
        const int32_t preview = GameConfiguration::Instance().NextDataRowCount();
        // The framing comes before the grids and has to get the same preview row count as
        // CreateBoardGrid below; otherwise the camera and the board would be laid out for
        // different numbers of rows.
        BoardFraming::Initialize(level.GridType, preview, Camera->Aspect(), PlayPadding);
        BoardFraming::ApplyTo(*Camera);
        const ModifiedGrid laidOut = BoardFraming::CreateLaidOutGrid(level.GridType);
        const ModifiedGrid grid = BoardFraming::CreateBoardGrid(laidOut, level.GridType, preview);
        GridLayoutFactory::Create(grid);
        Board = CreatorFactory::Create(grid, level.FindStepGoal()->NumberOfSteps);
        Mode = GameModeFactory::Create(Board, GoalsEvaluatorFactory::Create());
        Lights = GridLayoutFactory::CreateWarning(Board->Grid(), Mode);
        // Follow and the two handlers are attached before Begin, so events raised while the level
        // starts and first settles are in the log too.
        Follow(Mode);
        Tutorial = dynamic_cast<TutorialGameMode*>(Mode);
        ASSERT_NE(Tutorial, nullptr);
        Tutorial->TutorialExecuted().Add([this] { Note("TutorialExecuted"); });
        Tutorial->TutorialCompleted().Add([this] { Note("TutorialCompleted"); });
        Mode->Begin();
        ASSERT_TRUE(Settle());
        RunFrames(2);
    }

    // Counts the events whose text is exactly the given one, from an index on. With a mark taken
    // as Events.size(), say 12, only Events[12] and later are counted.
    int32_t Count(const std::string& text, size_t from = 0) const {
        int32_t n = 0;
        for (size_t i = from; i < Events.size(); ++i)
            n += Events[i].Text == text ? 1 : 0;
        return n;
    }
    // Counts matches of whatever size: rfind with position 0 can only find the prefix at the very
    // start, so "Matched(3)" counts and "Dropped(moved)" does not.
    int32_t Matches(size_t from) const {
        int32_t n = 0;
        for (size_t i = from; i < Events.size(); ++i)
            n += Events[i].Text.rfind("Matched(", 0) == 0 ? 1 : 0;
        return n;
    }

    TutorialGameMode* Tutorial = nullptr;
};

TEST_F(TutorialLevel, BothScriptedDragsMatchOnThePackagedBoardAndTheLevelPlaysOn) {
    BuildTutorial();
    ASSERT_FALSE(Mode->IsGameCompleted()) << Order();
    EXPECT_EQ(Mode->Step(), TutorialGameMode::ScriptStep) << "the first settling rose three times";
    ASSERT_NE(dynamic_cast<Tutorial1*>(Tutorial->Current()), nullptr) << Order();
    RunSeconds(0.5f); // the hand on its way to the tile
    SaveScreenshot("TutorialFirstGesture");

    size_t mark = Events.size();
    Drag(Coord(3, 4), -1);
    // Checked before Settle, so a report that came only after the falling and matching would fail
    // here.
    EXPECT_EQ(Count("TutorialCompleted", mark), 1) << "at once on the right drop";
    ASSERT_TRUE(Settle());
    EXPECT_GT(Matches(mark), 0) << "the first scripted move matches: " << Picture();
    // The second command begins a delay after the match pass, not at the drop, so settling alone
    // is not enough to reach Tutorial2.
    RunSeconds(1.5f);
    ASSERT_NE(dynamic_cast<Tutorial2*>(Tutorial->Current()), nullptr) << Order(mark) << " " << Picture();

    mark = Events.size();
    Drag(Coord(5, 3), -1);
    ASSERT_TRUE(Settle());
    EXPECT_GT(Matches(mark), 0) << "the second scripted move matches: " << Picture();
    RunSeconds(1.5f);
    // Counted over the whole log without a mark: one report for each of the two drags.
    EXPECT_EQ(Count("TutorialCompleted"), 2);
    EXPECT_EQ(Tutorial->Current(), nullptr);
    EXPECT_FALSE(Mode->IsGameCompleted()) << "free play follows: " << Order(mark);

    // A beginner's play, always the first drop offered, reaches the eight steps without a loss.
    for (int moves = 0; moves < 40 && !Mode->IsGameCompleted(); ++moves) {
        // The moves are listed anew each round because the last drop and its falls have changed
        // the board. The limit of 40 keeps a level that never ends from looping for ever.
        const auto legal = LegalMoves();
        ASSERT_FALSE(legal.empty()) << Picture();
        Drag(legal.front().first, legal.front().second);
        RunFrames(2);
        if (!Mode->IsGameCompleted()) Settle();
    }
    RunSeconds(3);
    // The text is left open after "won" so that whatever follows it in the event is accepted,
    // while a "Completing(lost" event does not fit.
    EXPECT_NE(Order().find("Completing(won"), std::string::npos) << Order() << " " << Picture();
}

} // namespace
} // namespace PlayTesting
