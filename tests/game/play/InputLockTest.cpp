// The input lock and the special items' runs: the guarded start, writes of Interactable, the board
// operations of the boosters, the hand-over of a result, and how a special item's run holds and
// gives back the lock.
#include "game/board/container/CreatorItem.h"
#include "game/board/container/DragManager.h"
#include "game/play/DefaultGameMode.h"
#include "tests/game/play/PlayFixture.h"

namespace PlayTesting {
namespace {

// A special item whose effect lasts as long as a test says and ends when the test says.
class ProbeSpecial : public BoosterItem {
public:
    std::string_view ClassName() const override { return "ProbeSpecial"; }
    void Show() override {}
    void Hide() override {}
    // Reports the end by hand. Nothing else in this class does, so a test that leaves this call
    // out gets a run that stays silent.
    void Finish() { OnCompleted(BoosterItemEventArgs{Length}); }
    // Read when the item is executed and again when it finishes, in seconds. Probe sets it before
    // the item is registered.
    float Length = 0;

protected:
    // Says that the run has started and how long it is expected to take; no timer is set here.
    Outcome OnExecuted() override { return {true, Length}; }
};

// The routines of the mode that tests drive by hand.
class ProbeMode : public DefaultGameMode {
public:
    // The result has to be in the slot before the routine ends, since Run reads it from there
    // afterwards.
    static Engine::Routine HandsOn(Slot<int> out) {
        *out = 7;
        co_yield 7;
    }
    // Ends without touching its slot, which is the case Run has to report.
    static Engine::Routine HandsOnNothing(Slot<int>) { co_yield nullptr; }
    // Counts the frames from before Run until this routine resumes. Both pointers are written
    // while frames run, so what they point to must outlive the routine.
    Engine::Routine Caller(bool handOn, int* got, int64_t* frames) {
        auto slot = MakeSlot<int>();
        const int64_t start = Engine::Time::FrameCount();
        if (handOn)
            co_yield Run<int>(HandsOn(slot), slot, [got](int v) { *got = v; });
        else
            co_yield Run<int>(HandsOnNothing(slot), slot, [got](int v) { *got = v; });
        *frames = Engine::Time::FrameCount() - start;
    }
};

class InputLock : public PlayFixture {
protected:
    // Leaves a gap at columns 2 and 3 of the bottom row, row 3. The tile at (1,3) can therefore
    // slide right, and special items can be put on (2,3) and (3,3) without covering a tile.
    void StartBoard() {
        Start({.Board = {". . . . . .", ". . . . . .", ". . . . . .", "a b . . c d"},
               .Rows = std::vector<std::string>(10, "c d e f g .")});
        ASSERT_TRUE(Settle());
    }

    // Builds a special item by hand in an empty cell. It is placed both in space and on the board,
    // and is registered with the booster manager last, once its length and cell are known. The
    // board's object is its parent; the caller gets a plain pointer.
    ProbeSpecial* Probe(Coord cell, float length) {
        auto* object = Engine::GameObject::Create("ProbeSpecial", &Board->GetGameObject());
        object->GetTransform().SetPosition(CellPosition(cell));
        object->AddComponent<CreatorItem>();
        auto* probe = object->AddComponent<ProbeSpecial>();
        probe->Length = length;
        Board->ChangeItemPosition(probe, cell);
        Mode->Boosters()->InitializeBoosterItem(probe);
        return probe;
    }
};

// Writing true over true must stay silent; false and then true gives one event each. Started does
// not come again, since StartBoard has already gone through the first release.
TEST_F(InputLock, WritingTheCurrentValueRaisesNothingAndStartedComesOncePerBegin) {
    StartBoard();
    const size_t begun = Events.size();
    Mode->SetInteractable(true);
    EXPECT_EQ(Order(begun), "");
    Mode->SetInteractable(false);
    Mode->SetInteractable(true);
    EXPECT_EQ(Order(begun), "Locked, Unlocked") << "Started only at the first release after Begin";
}

TEST_F(InputLock, APressWhileARoutineRunsStartsNoDrag) {
    StartBoard();
    Drag(Coord(1, 3), 1);
    ASSERT_FALSE(Mode->Interactable());
    // The press lands on a real tile, the one at (4,3), so only the lock can be what keeps the
    // drag from starting. A frame has to run for the injected press to be handled.
    Engine::Input::InjectPointerDownAtWorld(CellPosition(Coord(4, 3)));
    RunFrames(1);
    EXPECT_FALSE(Mode->Drag()->IsDrag());
    Engine::Input::InjectPointerUpAtWorld(CellPosition(Coord(4, 3)));
    ASSERT_TRUE(Settle());
}

TEST_F(InputLock, BoardOperationsOnALockedBoardStartNothingAndTheirCallbacksRunAfterTheRelease) {
    StartBoard();
    Mode->SetInteractable(false);
    const size_t begun = Events.size();
    const std::vector<Item*> tiles = Board->GetItems();
    bool called = false;
    // All five refused operations share this callback, so a single late call from any of them
    // would set the flag during the second that follows.
    auto callback = [&] { called = true; };
    EXPECT_FALSE(Mode->ChangeImages(tiles, {}, callback));
    EXPECT_FALSE(Mode->Shuffle(tiles, callback));
    EXPECT_FALSE(Mode->SmashBlocks({tiles}, callback));
    EXPECT_FALSE(Mode->RemoveItems(tiles, callback));
    EXPECT_FALSE(Mode->UpdateItems(callback));
    RunSeconds(1);
    EXPECT_EQ(Order(begun), "");
    EXPECT_FALSE(called);
    EXPECT_EQ(Board->GetItems().size(), tiles.size());

    Mode->SetInteractable(true);
    bool freeAtCallback = false;
    // Taken after the unlocking, so that the Unlocked event from the line above it is not part of
    // the order checked below.
    const size_t unlocked = Events.size();
    // The callback notes the state of the lock at the moment it is called, which shows that the
    // routine gives the lock back first and calls afterwards.
    EXPECT_TRUE(Mode->ChangeImages(tiles, {}, [&] { freeAtCallback = Mode->Interactable(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Order(unlocked), "Locked, ImagesChanged, Unlocked") << "no settling after a redraw";
    EXPECT_TRUE(freeAtCallback);
}

// Unlike a redraw, a removal can leave tiles without support, so a settling follows under the same
// lock: one Locked and one Unlocked enclose it all.
TEST_F(InputLock, RemovingTilesSettlesTheBoardAfterwards) {
    StartBoard();
    const size_t begun = Events.size();
    EXPECT_TRUE(Mode->RemoveItems({Board->FindItem(0, 3)}));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Order(begun), "Locked, DownStarted, DownCompleted, MatchedItemChanged(0), Unlocked");
    EXPECT_EQ(Board->FindItem(0, 3), nullptr);
}

TEST_F(InputLock, AHandedOnResultCostsOneFrameAndAMissingOneIsReported) {
    auto* probe = Engine::GameObject::Create("Probe")->AddComponent<ProbeMode>();
    int got = 0;
    int64_t frames = -1;
    Vesk::CoroutineManager::StartCoroutine(probe->Caller(true, &got, &frames));
    RunFrames(3);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(frames, 1);

    // Created after the first run, so the message it finds can only stem from the second. The
    // result is also put back to 0, or the 7 from before would hide a handler that was called by
    // mistake.
    Testing::LogCapture log;
    got = 0;
    Vesk::CoroutineManager::StartCoroutine(probe->Caller(false, &got, &frames));
    RunFrames(3);
    EXPECT_EQ(got, 0);
    EXPECT_TRUE(log.Contains(std::string(GameMode::ResultMissingText)));
}

// Both runs begin together, with 1.0 and 1.4 seconds. The first takes the lock, and the second
// becomes the tracked one as it should end later. Ending the shorter at 1.0 changes nothing;
// ending the longer at 1.4 releases the lock, and the settling then takes it again, hence the
// second Locked.
TEST_F(InputLock, OfTwoRunsTheOneExpectedToEndLastHoldsTheLockAndItsEndSettlesTheBoard) {
    StartBoard();
    ProbeSpecial* shorter = Probe(Coord(2, 3), 1.0f);
    ProbeSpecial* longer = Probe(Coord(3, 3), 1.4f);
    const size_t begun = Events.size();
    shorter->Execute();
    longer->Execute();
    EXPECT_FALSE(Mode->Interactable()) << "a run set off on a free board takes the lock";
    ASSERT_TRUE(Mode->Boosters()->Tracked());
    EXPECT_EQ(Mode->Boosters()->Tracked()->Item.Get(), longer);
    RunSeconds(1.0f);
    shorter->Finish();
    RunFrames(1);
    EXPECT_FALSE(Mode->Interactable()) << "the shorter run's end ends nothing";
    RunSeconds(0.4f);
    longer->Finish();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Order(begun),
              "Locked, Unlocked, Locked, DownStarted, DownCompleted, MatchedItemChanged(0), Unlocked");
}

TEST_F(InputLock, ARunThatNeverReportsItsEndIsOverTwoSecondsAfterItsDuration) {
    StartBoard();
    ProbeSpecial* silent = Probe(Coord(2, 3), 0.f);
    const size_t begun = Events.size();
    const double start = Engine::Time::GameTimeDouble();
    silent->Execute();
    ASSERT_FALSE(Mode->Interactable());
    // The limit of five seconds keeps the test from hanging if the lock is never given back.
    while (!Mode->Interactable() && Engine::Time::GameTimeDouble() < start + 5)
        RunFrames(1);
    ASSERT_TRUE(Settle());
    const double released = TimeOf("Unlocked", begun) - start;
    // The length is 0, so the whole time under lock is the margin. The extra 0.1 leaves room for
    // the frame in which the overrun is noticed.
    EXPECT_GE(released, GameMode::BoosterItemManager::OverrunMargin);
    EXPECT_LT(released, GameMode::BoosterItemManager::OverrunMargin + 0.1);
}

TEST_F(InputLock, ARunEndingInsideARoutineLeavesItsLockAloneAndSettlesOnceTheRoutineEnds) {
    StartBoard();
    ProbeSpecial* probe = Probe(Coord(2, 3), 0.1f);
    const size_t begun = Events.size();
    // The redraw takes the lock first, so the item starts on a board that is already locked and
    // has no lock of its own to return.
    ASSERT_TRUE(Mode->ChangeImages(Board->GetItems(), {}));
    probe->Execute();
    RunFrames(2);
    probe->Finish();
    EXPECT_FALSE(Mode->Interactable()) << "the routine's lock stays taken until the routine ends";
    EXPECT_TRUE(Mode->IsRunning());
    RunFrames(1);
    // IndexOf gives Events.size() when nothing is found, so equality means that no settling has
    // begun. It comes only after the redraw's Unlocked, with a lock of its own.
    EXPECT_EQ(IndexOf("DownStarted", begun), Events.size()) << "no second routine beside the running one";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Order(begun), "Locked, ImagesChanged, Unlocked, Locked, DownStarted, DownCompleted, "
                            "MatchedItemChanged(0), Unlocked");
}

} // namespace
} // namespace PlayTesting
