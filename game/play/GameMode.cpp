/*
 * Drives a level from binding to teardown: Initialize wires the board's events, Begin starts the
 * first settling and End undoes the wiring. A drop that changed something re-keys the board and
 * starts OnDropped through StartGuarded, whose wrapper Safe turns input off before the work and on
 * again after it. OnDropped and GoRecursiveDown both settle through GoDown, then choose by its
 * Result between winning, losing, raising the stack and stopping. Initialize must come before
 * Begin, which uses the creator without a null check.
 */
#include "game/play/GameMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/CoroutineManager.h"
#include "game/board/container/DragManager.h"
#include "game/board/container/SelectionManager.h"
#include "game/board/items/IItemDropDuration.h"
#include "game/board/boosteritems/BoosterItem.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/play/BoosterItemManager.h"

namespace Vesk::Quillo {

GameMode::GameMode() = default;
GameMode::~GameMode() = default;

bool GameMode::IsRunning() const {
    return _routine.IsRunning();
}

void GameMode::SetInteractable(bool value) {
    if (value == _interactable) return;
    _interactable = value;
    OnIntractableChanged(value);
}

// Started is raised on the first change to true after Begin: the opening routine turns input off,
// and its release turns it on. Listeners get Started before the InteractableChanged that caused
// it.
void GameMode::OnIntractableChanged(bool value) {
    if (!_isStarted && value) {
        _isStarted = true;
        Started.Raise();
    }
    InteractableChanged.Raise(value);
}

// ---- binding to a level ----

void GameMode::Initialize(Creator* creator, GoalsEvaluator goals, int32_t step, int32_t mandatoryHeight,
                          int32_t numberOfMatchesForBooster) {
    _mandatoryHeight = mandatoryHeight;
    _numberOfMatchesForBooster = numberOfMatchesForBooster;
    _step = step;
    _goals = std::move(goals);
    _goals.Initialize(this);

    // The predicate keeps a Ref and not the raw pointer, so a board that is gone answers false for
    // a cell.
    Engine::Ref<Creator> board(creator);
    _dragManager =
        std::make_unique<DragManager>(creator->Grid(), DragManager::Direction::Horizontal, [board](Coord c) {
            Creator* live = board.Get();
            return live && live->FindItem(c.x, c.y) != nullptr;
        });
    _dragManager->IsTopMost = false;
    _selectionManager = std::make_unique<SelectionManager>(creator->Grid());

    _boosterItemManager = std::make_unique<BoosterItemManager>(this);
    _boosterCompletedToken =
        _boosterItemManager->Completed.Add([this](BoosterItem*) { OnBoosterRunCompleted(); });
    _boosterCreatedToken =
        _boosterItemManager->Created.Add([this](BoosterItem* item) { BoosterItemCreated.Raise(item); });

    _creator = creator;
    // The order matters: End removes these tokens by index (down, up, destructed) and only when
    // there are exactly three.
    _creatorTokens = {
        creator->ItemDown.Add([this](Item* item, const CreatorItemEventArgs&) { Creator_ItemDown(item); }),
        creator->ItemUp.Add([this](Item* item, const CreatorItemEventArgs&) { Creator_ItemUp(item); }),
        creator->ItemDestructed.Add(
            [this](Item* item, const CreatorItemEventArgs&) { ItemDestructed.Raise(item); }),
    };
    _dropToken =
        _dragManager->Dropped.Add([this](Item* item, bool changed) { OnDragDropped(item, changed); });
}

// A BoosterItem is initialized through the special-item manager instead of by the direct call, so
// the manager must exist before Begin binds the tiles.
void GameMode::Bind(const std::vector<Item*>& tiles) {
    for (Item* tile : tiles) {
        if (auto* special = dynamic_cast<BoosterItem*>(tile))
            _boosterItemManager->InitializeBoosterItem(special);
        else
            tile->Initialize(this);
    }
}

void GameMode::Begin() {
    _isStarted = false;
    _isSucceedReported = false;
    Creator* creator = _creator.Get();
    creator->Initialize(_step);
    Bind(creator->GetItems());
    Bind(creator->GetNextItems());
    if (creator->GetItems().empty())
        StartGuarded(OnBegin(), {});
    else
        StartGuarded(StartFromSavedGame(), {});
    _gameCompletedEventArgs = GameCompletedEventArgs{};
    _gameCompletingEventArgs = GameCompletingEventArgs{};
    _began.Raise();
}

Engine::Routine GameMode::OnBegin() {
    co_yield GoRecursiveDown();
}

Engine::Routine GameMode::StartFromSavedGame() {
    Creator* creator = _creator.Get();
    const std::vector<Item*> tiles = creator->GetItems();
    co_yield creator->ShowItems(std::vector<Engine::Ref<Item>>(tiles.begin(), tiles.end()));
    co_yield GoRecursiveDown();
}

// Routines are stopped first, so none resumes on a board that is being taken apart. The owned
// parts are checked before use, so a second call finds no board or manager to release, though it
// raises Ended again.
void GameMode::End() {
    if (_routine.IsRunning()) CoroutineManager::StopCoroutine(_routine);
    _routine = {};
    for (const Engine::RoutineHandle& side : _sideRoutines)
        if (side.IsRunning()) CoroutineManager::StopCoroutine(side);
    _sideRoutines.clear();
    _settleAfterRoutine = false;
    if (_boosterItemManager) {
        _boosterItemManager->Completed.Remove(_boosterCompletedToken);
        _boosterItemManager->Created.Remove(_boosterCreatedToken);
        _boosterItemManager->Destroy();
        _boosterItemManager.reset();
    }
    if (Creator* creator = _creator.Get()) {
        if (_creatorTokens.size() == 3) {
            creator->ItemDown.Remove(_creatorTokens[0]);
            creator->ItemUp.Remove(_creatorTokens[1]);
            creator->ItemDestructed.Remove(_creatorTokens[2]);
        }
        // Comes after the handlers are removed, so nothing the board raises while it is torn down
        // reaches this mode.
        creator->Destruct();
    }
    _creatorTokens.clear();
    if (_dragManager) _dragManager->Dropped.Remove(_dropToken);
    _creator = nullptr;
    _dragManager.reset();
    _goals.Clear();
    _ended.Raise();
}

void GameMode::Destruct() {
    End();
    BaseBehaviour::Destruct();
}

void GameMode::OnTeardown() {
    // Routines run on the shared host and refer to this mode: none may outlive it.
    if (_routine.IsRunning()) CoroutineManager::StopCoroutine(_routine);
    for (const Engine::RoutineHandle& side : _sideRoutines)
        if (side.IsRunning()) CoroutineManager::StopCoroutine(side);
    _sideRoutines.clear();
    if (_boosterItemManager) _boosterItemManager->Destroy();
    BaseBehaviour::OnTeardown();
}

// ---- input ----

void GameMode::Creator_ItemDown(Item* item) {
    // The drag manager is null once End has run, so input that arrives later is dropped here.
    if (!_interactable || _isGameCompleted || !_dragManager) return;
    _dragManager->Start(item);
    _selectionManager->Select(_dragManager->DragingItems());
}

void GameMode::Creator_ItemUp(Item*) {
    if (!_interactable || _isGameCompleted || !_dragManager) return;
    _dragManager->Stop();
    _selectionManager->Unselect();
}

void GameMode::OnFrame() {
    BaseBehaviour::OnFrame();
    if (!_interactable || _isGameCompleted || !_dragManager) return;
    _dragManager->Update();
    // Asked after Update, so the highlight follows the drag as this frame left it.
    if (_dragManager->IsDrag()) _selectionManager->Update();
}

// Not held back by the input lock: the board is locked while a special item's effect plays, and
// its count-down must go on during that time.
void GameMode::OnFixedStep() {
    BaseBehaviour::OnFixedStep();
    if (_boosterItemManager) _boosterItemManager->FixedStep(Engine::Time::FixedDeltaTime());
}

// An unchanged drop is only reported. A changed one re-keys the cell table before the routine
// starts, because the settling works from the tiles' new cells.
void GameMode::OnDragDropped(Item*, bool changed) {
    _dropped.Raise(changed);
    if (!changed) return;
    if (Creator* creator = _creator.Get()) creator->UpdateItems();
    StartGuarded(OnDropped(), {});
}

void GameMode::DestroyItem(Item* item) {
    if (!item || item->IsDestroyed()) return;
    // Taken out of the board first, so the board is not left holding a destroyed tile.
    if (Creator* creator = _creator.Get()) creator->RemoveItem(item);
    Engine::DestroyImmediate(&item->GetGameObject());
}

// ---- the input lock ----

bool GameMode::StartGuarded(Engine::Routine routine, std::function<void()> callback) {
    // A refused start returns false and its callback is never called.
    if (!_interactable) return false;
    Engine::Ref<GameMode> self(this);
    // The handle is forgotten before the callback runs, so the callback can start a guarded
    // routine of its own. If it does, IsRunning is true below and the pending settling stays
    // flagged until that routine ends.
    auto wrapped = [self, callback = std::move(callback)] {
        GameMode* mode = self.Get();
        if (mode) mode->_routine = {};
        if (callback) callback();
        // A special item's run that ended meanwhile settles the board now that the lock is free.
        if (mode && mode->_settleAfterRoutine && !mode->IsRunning()) {
            // Cleared before the start: a settling that ended within its own start would otherwise
            // find the flag set and settle again.
            mode->_settleAfterRoutine = false;
            mode->StartGuarded(mode->GoRecursiveDown(), {});
        }
    };
    Engine::RoutineHandle handle =
        CoroutineManager::StartCoroutine(Safe(std::move(routine), std::move(wrapped)));
    // A routine that ended within the start has already forgotten its handle.
    if (handle.IsRunning()) _routine = handle;
    return true;
}

Engine::Routine GameMode::Safe(Engine::Routine routine, std::function<void()> callback) {
    if (_interactable) {
        _interactable = false;
        OnIntractableChanged(false);
    }
    co_yield std::move(routine);
    if (!_interactable) {
        _interactable = true;
        OnIntractableChanged(true);
    }
    // Runs after the release, since a guarded start made from the callback would be refused while
    // input is off.
    if (callback) callback();
}

void GameMode::StartSide(Engine::Routine routine) {
    std::erase_if(_sideRoutines, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
    Engine::RoutineHandle handle = CoroutineManager::StartCoroutine(std::move(routine));
    if (handle.IsRunning()) _sideRoutines.push_back(handle);
}

void GameMode::OnBoosterRunCompleted() {
    // Two settlings at once would move the same tiles twice: while a guarded routine runs, the
    // settling waits for its end.
    if (IsRunning())
        _settleAfterRoutine = true;
    else
        StartGuarded(GoRecursiveDown(), {});
}

// ---- the move ----

Engine::Routine GameMode::OnDropped() {
    // Lets the longest drop animation finish before tiles start to fall.
    co_yield Engine::Wait::Seconds(GetMaxItemDropDuration());
    Result result = Result::None;
    auto slot = MakeSlot<Result>();
    co_yield Run<Result>(GoDown(slot), slot, [&result](Result r) { result = r; });
    // A move that matched ends here without a rise; one that matched nothing costs a rise, or the
    // level if the stack has reached the top.
    switch (result) {
    case Result::Succeed:
        co_yield GameSucceed();
        break;
    case Result::None:
    case Result::BelowMandatoryHeight:
        if (HasItReachedTheTop()) {
            co_yield GameFailed();
        } else {
            co_yield OnUpAndCreateItems();
            // The rise may have opened new falls or matches. GoRecursiveDown does not rise on
            // None, so a single unmatched move is not charged twice.
            co_yield GoRecursiveDown();
        }
        break;
    case Result::Matched:
    case Result::Over:
        break;
    }
}

// Repeats only while GoDown reports BelowMandatoryHeight. With a MandatoryHeight of 3 the height
// test looks at row Row - 3: while that row is empty, each pass makes one rise and calls the
// routine again.
Engine::Routine GameMode::GoRecursiveDown() {
    Result result = Result::None;
    auto slot = MakeSlot<Result>();
    co_yield Run<Result>(GoDown(slot), slot, [&result](Result r) { result = r; });
    if (result == Result::Succeed) {
        co_yield GameSucceed();
    } else if (result == Result::BelowMandatoryHeight) {
        if (HasItReachedTheTop()) {
            co_yield GameFailed();
        } else {
            co_yield OnUpAndCreateItems();
            co_yield GoRecursiveDown();
        }
    }
}

Engine::Routine GameMode::GoDown(Slot<Result> out) {
    bool matched = false;
    auto slot = MakeSlot<bool>();
    co_yield Run<bool>(OnRecursiveDownAndMatch(false, slot), slot, [&matched](bool m) { matched = m; });
    // The later tests override the match: goals win over height, and height over the match. A pass
    // that matched but left the stack too low gives BelowMandatoryHeight, so that drop still
    // brings a rise. A completely full board gives the same result, which leads callers to the
    // HasItReachedTheTop test.
    Result result = matched ? Result::Matched : Result::None;
    if (_goals.Evaluate())
        result = Result::Succeed;
    else if (IsBelowMandatoryHeight() || IsCompletelyFull())
        result = Result::BelowMandatoryHeight;
    *out = result;
    co_yield result;
}

// ---- events of the stages ----

void GameMode::OnUpCompleted() {
    _upCompleted.Raise();
}
void GameMode::OnUpStarted() {
    _upStarted.Raise();
}
void GameMode::OnDownCompleted() {
    _downCompleted.Raise();
}
void GameMode::OnDownStarted() {
    _downStarted.Raise();
}
// The count goes up before the event, so listeners that read Step() see the number the event
// carries: from 4, both say 5.
void GameMode::OnStepCompleted() {
    ++_step;
    _stepCompleted.Raise(StepCompletedEventArgs{_step});
}

// Gives 0 without a board or without tiles that report a duration; with 0.1 and 0.25 it gives
// 0.25.
float GameMode::GetMaxItemDropDuration() const {
    float longest = 0;
    if (Creator* creator = _creator.Get())
        for (IItemDropDuration* tile : creator->GetItems<IItemDropDuration>())
            longest = std::max(longest, tile->Duration());
    return longest;
}

} // namespace Vesk::Quillo
