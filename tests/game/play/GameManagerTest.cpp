// The level controller building and running levels: the build's order and what it leaves under
// the controller, pause and resume with the camera and the play timer, restart, moving on, skipping,
// and definitions or records that cannot be played.
#include "engine/app/App.h"
#include "engine/store/PreferenceStore.h"
#include "framework/timers/TimerManager.h"
#include "game/board/layout/GridLayout.h"
#include "game/data/progress/GamePrefsData.h"
#include "tests/game/play/GameManagerFixture.h"

namespace PlayTesting {
namespace {

// No level is installed in a common SetUp, because several tests must change the record after
// Install and before the controller plays it.
class GameManagerBuild : public GameManagerFixture {};

TEST_F(GameManagerBuild, PausingWithNoLevelBuiltIsRefused) {
    Install({});
    MakeManager();
    RunFrames(1);
    EXPECT_FALSE(Manager->IsPlaying());
    // The refusal has to be silent too: the empty event order shows that neither Paused nor
    // Unpaused was raised.
    EXPECT_FALSE(Manager->Pause());
    EXPECT_FALSE(Manager->IsPaused());
    EXPECT_EQ(Order(), "");
}

TEST_F(GameManagerBuild, BuildsTheLevelInOrderUnderTheControllerAndBeginsIt) {
    Install({.Steps = 12});
    // Install creates a new level record, so the elapsed time has to be set after it and before
    // Play, which hands it to the timer.
    PlayerData::Level().SetElapsedTime(4.5f);
    MakeManager();
    size_t savedRowsAtCreation = 0;
    bool builtAtCreation = false;
    // The state is copied inside the handler, because after Play returns the parts would be in
    // place whatever the order of the build. The pointers are tested before the timer is used, so
    // a missing part gives false and not a crash.
    Manager->LevelCreated().Add([&] {
        savedRowsAtCreation = PlayerData::Level().Layout().Items.size();
        builtAtCreation = Manager->Layout() && Manager->WarningGrid() && Manager->Timer() &&
                          Manager->Timer()->IsStarted() &&
                          Manager->GetBoosterManager().GetGameMode() == Manager->Mode();
    });
    Manager->Play();
    // Mode, Board and Lights are null until this call and are used directly below.
    Follow();

    // Leave the paused state, tear down, build; the game mode's Began comes within Begin.
    EXPECT_EQ(Order(), "Unpaused, LevelCreated, LevelStarted");
    EXPECT_TRUE(builtAtCreation)
        << "background, lights, timer and boosters are in place when the mode begins";
    EXPECT_EQ(savedRowsAtCreation, 6u) << "the record is saved with the board when the level begins";

    const int32_t previewRows = GameConfiguration::Instance().NextDataRowCount();
    // The layout and the controller's grid include the preview rows above the board, while the
    // background and the board's own grid keep to the 6 playable rows.
    EXPECT_EQ(LayoutSettings::Row(), 6 + previewRows);
    EXPECT_EQ(LayoutSettings::Column(), 6);
    EXPECT_FLOAT_EQ(Camera->OrthographicSize(), LayoutSettings::OrthographicSize());
    ASSERT_NE(Manager->Grid(), nullptr);
    EXPECT_EQ(Manager->Grid()->Row(), 6 + previewRows);

    const ModifiedGrid* background = Manager->Layout()->Grid();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->Row(), 6);
    // Leaving out the preview rows shifts the origin by half their number: with 2 preview rows the
    // background would start 1 unit higher than the whole grid.
    EXPECT_FLOAT_EQ(background->Origin().y, Manager->Grid()->Origin().y + previewRows * 0.5f);
    EXPECT_EQ(Board->Grid().Row(), 6);
    EXPECT_EQ(Board->NextDatas.size(), 12u) << "one planned row per step";
    // The casts give the three parts one common type for the list. Each has to hang directly under
    // the controller without an offset; the board is one level deeper, under the mode.
    for (Engine::Component* part :
         {static_cast<Engine::Component*>(Manager->Layout()), static_cast<Engine::Component*>(Mode),
          static_cast<Engine::Component*>(Manager->WarningGrid())}) {
        EXPECT_EQ(part->GetGameObject().Parent(), &Manager->GetGameObject());
        EXPECT_EQ(part->GetTransform().LocalPosition(), Engine::Vector3(0, 0, 0));
    }
    EXPECT_EQ(Board->GetGameObject().Parent(), &Mode->GetGameObject());
    // No frame has run since Play, so the value must be exactly the 4.5 s set in the record.
    EXPECT_FLOAT_EQ(Manager->Timer()->Value(), 4.5f) << "a resumed level keeps counting";
    // The bounds given out are those of the background, so the preview rows are not part of them.
    EXPECT_EQ(Manager->GetGridBounds(), background->GetBounds());

    ASSERT_TRUE(Settle());
    EXPECT_EQ(PlayerData::Level().LevelProgress().Current, Mode->Step()) << "the progress follows every step";
}

TEST_F(GameManagerBuild, PausingMovesTheCameraBehindTheBoardAndStopsThePlayTime) {
    Install({});
    MakeManager();
    PlayAndSettle();
    const float before = Manager->Timer()->Value();
    ASSERT_TRUE(Manager->Pause());
    EXPECT_FLOAT_EQ(CameraZ(), GameManager::PausedCameraZ);
    EXPECT_TRUE(Vesk::TimerManager::Paused());
    // 60 frames are one second of simulated time, long enough for a timer that still runs to show.
    RunFrames(60);
    EXPECT_FLOAT_EQ(Manager->Timer()->Value(), before);

    Manager->Resume();
    EXPECT_FLOAT_EQ(CameraZ(), GameManager::PlayingCameraZ);
    EXPECT_FALSE(Vesk::TimerManager::Paused());
    RunFrames(60);
    // The tolerance of 0.02 s leaves room for one frame of 1/60 s, about 0.017, more or less.
    EXPECT_NEAR(Manager->Timer()->Value(), before + 1.f, 0.02f);
    EXPECT_NE(Order().find("Paused, Unpaused"), std::string::npos) << Order();
}

TEST_F(GameManagerBuild, PausingIsRefusedWhileTheBoardMovesOrTheLevelIsDecided) {
    Install({});
    MakeManager();
    PlayAndSettle();
    const auto moves = LegalMoves();
    ASSERT_FALSE(moves.empty());
    Drag(moves.front().first, moves.front().second);
    // The board must really be moving here, or the refusal below would prove nothing.
    ASSERT_FALSE(Mode->Interactable()) << "the move runs";
    EXPECT_FALSE(Manager->Pause());
    ASSERT_TRUE(Settle());

    // The board is at rest again, so the status alone is the reason for this refusal. The camera
    // must not have moved either.
    PlayerData::Level().SetStatus(LevelStatus::Failed);
    EXPECT_FALSE(Manager->Pause());
    EXPECT_FLOAT_EQ(CameraZ(), GameManager::PlayingCameraZ);
}

TEST_F(GameManagerBuild, PlayWithALevelBuiltRestartsItWithItsStatusAndWithoutStarting) {
    Install({});
    MakeManager();
    PlayAndSettle();
    PlayerData::Level().SetStatus(LevelStatus::Failed);
    PlayerData::Level().SetCollectedItemCount(9);
    // Events before this index belong to the first build and are left out of the comparison.
    const size_t from = Events.size();
    Manager->Play();
    Follow();
    // The event carries the status the level had before the reset, here the number of Failed,
    // while the record reads None afterwards. LevelStarted is missing because a restart does not
    // count as a new start.
    EXPECT_EQ(Order(from), "LevelRestarted(2), Unpaused, LevelCreated");
    EXPECT_EQ(PlayerData::Level().Status(), LevelStatus::None);
    EXPECT_EQ(PlayerData::Level().CollectedItemCount(), 0) << "the record starts again";
    EXPECT_EQ(PlayerData::Level().Data()->ID, 7);
    ASSERT_TRUE(Settle());
}

TEST_F(GameManagerBuild, PlayAfterAStoredFailureResetsTheRecordFirstThenStarts) {
    Install({});
    // Here the failure is found in the record and no level is built, so Play takes the path of a
    // new start: LevelStarted is raised and LevelRestarted is not.
    PlayerData::Level().SetStatus(LevelStatus::Failed);
    PlayerData::Level().SetStep(5);
    MakeManager();
    Manager->Play();
    Follow();
    EXPECT_EQ(Order(), "Unpaused, LevelCreated, LevelStarted");
    EXPECT_EQ(PlayerData::Level().Status(), LevelStatus::None);
    // A level resumed from the old record would stand at step 5 or later.
    EXPECT_LT(Mode->Step(), 5) << "from the start";
}

TEST_F(GameManagerBuild, NextLevelWaitsForAStatusThenMovesOnAndTheNextPlayBuildsIt) {
    Install({});
    MakeManager();
    PlayAndSettle();
    // With the status None this call does nothing. SkipLevel raises its event but leaves the level
    // built and undecided, so moving on still needs a status.
    Manager->NextLevelLoad();
    EXPECT_TRUE(Manager->IsPlaying()) << "an undecided level stays";
    Manager->SkipLevel();
    EXPECT_TRUE(Manager->IsPlaying());
    EXPECT_NE(Order().find("LevelSkipped"), std::string::npos);

    PlayerData::Level().SetStatus(LevelStatus::Succeed);
    Manager->NextLevelLoad();
    EXPECT_FALSE(Manager->IsPlaying());
    // The mode is gone at once, but the layout is checked after a frame, since destroyed objects
    // leave with the frame.
    EXPECT_EQ(Manager->Mode(), nullptr);
    EXPECT_EQ(PlayerData::Level().Data()->ID, 8);
    EXPECT_EQ(PlayerData::Level().Status(), LevelStatus::None);
    RunFrames(1);
    EXPECT_EQ(Manager->Layout(), nullptr);

    const size_t from = Events.size();
    Manager->Play();
    Follow();
    // NextLevelLoad left no level built, so this Play is a new start without LevelRestarted.
    EXPECT_EQ(Order(from), "Unpaused, LevelCreated, LevelStarted");
    EXPECT_EQ(PlayerData::Level().Data()->ID, 8);
    ASSERT_TRUE(Settle());
}

TEST_F(GameManagerBuild, PrepareTearsTheLevelDown) {
    Install({});
    MakeManager();
    PlayAndSettle();
    Manager->Prepare();
    EXPECT_FALSE(Manager->IsPlaying());
    RunFrames(1);
    EXPECT_EQ(Manager->Layout(), nullptr);
    EXPECT_EQ(Manager->WarningGrid(), nullptr);
    // The search covers the whole world, so a tile left outside the controller's own objects would
    // be found too.
    EXPECT_TRUE(Engine::World::FindObjectsOfType<Item>().empty());
    // Without a background the bounds are the default ones, and the call must still work after the
    // level is gone.
    EXPECT_EQ(Manager->GetGridBounds(), Engine::Bounds());
}

TEST_F(GameManagerBuild, AMatchSavesTheBoardAndTheTimeAndEveryDeadTileIsCounted) {
    Install({});
    MakeManager();
    PlayAndSettle();
    int destroyed = 0;
    // The count begins after the first fill and leaves out booster items. It can equal the
    // collected count only if the fill collected nothing and boosters are not counted as tiles.
    Mode->ItemDestructed.Add([&](Item* item) {
        if (!dynamic_cast<BoosterItem*>(item)) ++destroyed;
    });
    int matches = 0;
    Manager->Matched().Add([&](const MatchedEventArgs&) { ++matches; });
    // Plays until the first match, for at most 40 moves. Stepping by 5 varies the choice: with 12
    // legal moves the indices run 0, 5, 10, 3.
    for (int i = 0; i < 40 && matches == 0 && Completed.empty(); ++i) {
        const auto moves = LegalMoves();
        ASSERT_FALSE(moves.empty());
        Drag(moves[static_cast<size_t>(i * 5) % moves.size()].first,
             moves[static_cast<size_t>(i * 5) % moves.size()].second);
        ASSERT_TRUE(Settle(30));
    }
    ASSERT_GT(matches, 0) << "some move matched";
    EXPECT_EQ(PlayerData::Level().CollectedItemCount(), destroyed);
    // What is stored is what stands: the stored record rebuilds this board.
    PlayerData::ResetForTests();
    // The loaded records were just dropped, so these values come from the store and show what the
    // match saved.
    const LevelPrefsData& stored = PlayerData::Level();
    EXPECT_EQ(stored.CollectedItemCount(), destroyed);
    EXPECT_GT(stored.ElapsedTime(), 0.f);
    // The saved board is nested as rows, blocks and tiles. The sum has to be above zero, because
    // empty rows alone would also make a valid layout.
    size_t storedTiles = 0;
    for (const Engine::Json& row : stored.Layout().Items)
        for (const Engine::Json& block : row)
            storedTiles += block.size();
    EXPECT_GT(storedTiles, 0u);
}

TEST_F(GameManagerBuild, AWindowThatLosesFocusSavesTheLevel) {
    Install({});
    MakeManager();
    PlayAndSettle();
    // Half a second passes so that the timer moves on from what was saved before.
    RunFrames(30);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The event goes straight to the application's handlers, so no real window is needed. No frame
    // runs afterwards, which keeps the timer at the value that was saved.
    Engine::App::EventReceived().Raise(event);
    PlayerData::ResetForTests();
    EXPECT_NEAR(PlayerData::Level().ElapsedTime(), Manager->Timer()->Value(), 1e-4);
}

TEST_F(GameManagerBuild, AdminModeStoresOnlyAChange) {
    Install({});
    MakeManager();
    Testing::LogCapture log;
    Manager->SetAdminMode(false);
    EXPECT_EQ(log.Count("Admin mode"), 0u);
    Manager->SetAdminMode(true);
    EXPECT_TRUE(PlayerData::SettingsData().AdminMode());
    EXPECT_EQ(log.Count(std::string(GameManager::AdminActivatedText)), 1u);
    // The log counts add up over the test, so a second activation that was logged or stored again
    // would give 2.
    Manager->SetAdminMode(true);
    EXPECT_EQ(log.Count(std::string(GameManager::AdminActivatedText)), 1u);
    Manager->SetAdminMode(false);
    EXPECT_EQ(log.Count(std::string(GameManager::AdminDeactivatedText)), 1u);
}

struct UnplayableCase {
    std::string Name;
    // A plain function pointer is enough, as the lambdas of the table capture nothing.
    void (*Break)(LevelData&);
    std::string Says;
};

class UnplayableLevel : public GameManagerFixture, public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(UnplayableLevel, IsLoggedAndPlayedAsAGeneratedLevelOfTheSameID) {
    // The ID differs from the fixture's default 7, so the check for 9 shows that the replacement
    // keeps the ID of the level it replaces.
    Install({.ID = 9});
    // The definition is damaged in the record after a valid Install, so the controller is the one
    // that has to notice it at Play.
    GetParam().Break(*PlayerData::Level().Data());
    PlayerData::Level().SetStep(3);
    MakeManager();
    Testing::LogCapture log;
    Manager->Play();
    Follow();
    // The fault and the replacement are each logged once. The event order is that of an ordinary
    // start, so listeners cannot tell the difference.
    EXPECT_EQ(log.Count(GetParam().Says), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(log.Count("a generated level of the same ID"), 1u);
    ASSERT_TRUE(Manager->IsPlaying());
    EXPECT_EQ(PlayerData::Level().Data()->ID, 9);
    EXPECT_EQ(Order(), "Unpaused, LevelCreated, LevelStarted");
    ASSERT_TRUE(Settle());
}

// The heights lie just outside the range for a board of 6 rows, 0 below and 7 above. The mode and
// shape numbers are cast values that the controller has to reject, and the log must name the
// offending number.
INSTANTIATE_TEST_SUITE_P(
    Definitions, UnplayableLevel,
    ::testing::Values(UnplayableCase{"UnknownGameMode",
                                     [](LevelData& d) { d.GameModeType = static_cast<GameModeType>(7); },
                                     "game mode 7"},
                      UnplayableCase{"NoMandatoryHeight", [](LevelData& d) { d.MandatoryHeight = 0; },
                                     "mandatory height 0"},
                      UnplayableCase{"MandatoryHeightAboveTheBoard",
                                     [](LevelData& d) { d.MandatoryHeight = 7; }, "mandatory height 7"},
                      UnplayableCase{"DensityBeyondThePictureSet", [](LevelData& d) { d.ImageDensity = 99; },
                                     "picture density 99"},
                      UnplayableCase{"UnknownShape",
                                     [](LevelData& d) { d.GridType = static_cast<GridType>(999); },
                                     "board shape 999"}),
    [](const auto& info) { return info.param.Name; });

struct BadRecordCase {
    std::string Name;
    // The raw text goes into the store as it is, so it need not be valid JSON.
    std::string Text;
};

class BadLevelRecord : public GameManagerFixture, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(BadLevelRecord, StartsALevelAndLeavesTheOtherRecordsAlone) {
    Engine::PlayerPrefs::SetString("VeskQuilloGamePrefsData", R"({"KeyCount":4})");
    Engine::PlayerPrefs::SetString("VeskQuilloLevelPrefsData", GetParam().Text);
    // The records must be dropped after the texts are written, or the loaded ones would hide them.
    // Install is not called in this test, since it would replace the damaged level.
    PlayerData::ResetForTests();
    Testing::LogCapture log;
    MakeManager();
    Manager->Play();
    Follow();
    EXPECT_FALSE(log.Lines().empty()) << "the damage is logged";
    ASSERT_TRUE(Manager->IsPlaying());
    ASSERT_TRUE(Settle());
    // The key count sits in a different record, so reading 4 shows that a broken level record does
    // not reset the rest of the player's progress.
    EXPECT_EQ(Manager->KeyCount(), 4);
}

// The cases fail at different depths: text that does not parse, valid JSON with wrong types,
// unknown enum numbers, numbers out of range, and a sound level whose saved board has an unknown
// tile type in its first row and a string in place of its second.
INSTANTIATE_TEST_SUITE_P(
    Records, BadLevelRecord,
    ::testing::Values(
        BadRecordCase{"NotJson", "{not json"},
        BadRecordCase{"WrongTypes", R"({"Data":"seven","Step":"two","Status":[1]})"},
        BadRecordCase{"UnknownEnums",
                      R"({"Data":{"ID":3,"GameModeType":42,"GridType":77,"Goals":[]},"Status":9})"},
        BadRecordCase{"OutOfRange",
                      R"({"Data":{"ID":3,"MandatoryHeight":5000,"ImageDensity":-4},"Step":-8})"},
        BadRecordCase{"BrokenSavedBoard", R"({"Data":{"ID":3},"Layout":{"Items":[[[{"Type":999}]],"x"]}})"}),
    [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace PlayTesting
