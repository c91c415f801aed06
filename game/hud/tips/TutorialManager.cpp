/*
 * Queues one-time tips as a level's events bring them up and runs them one at a time. LevelCreated
 * ties the queue to the new level's mode and warning grid, whose events add tips through
 * AddAttribute. RunNext takes the front tip when the board becomes interactable or play resumes,
 * and Tutorial_Executed starts the following one when that tip ends. _currentTutorialData marks
 * the slot as taken, and the handlers for those two events check it first. Completing a level
 * drops the current tip and the subscriptions, but not the tips still waiting.
 */
#include "game/hud/tips/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "game/board/boosteritems/BoosterItem.h"
#include "game/board/kinds/DefaultItem.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/hud/tips/TutorialAttribute.h"
#include "game/hud/tips/TutorialAttributes.h"
#include "game/play/GameMode.h"
#include "game/play/WarningGridLayout.h"
#include "game/play/controller/GameManager.h"

#include <algorithm>

namespace Vesk::Quillo {

TutorialManager::TutorialManager(GameManager* gameManager) : _gameManager(gameManager) {}

TutorialManager::~TutorialManager() = default;

void TutorialManager::OnCreated() {
    BaseBehaviour::OnCreated();
    _tutorials.clear();
    if (GameManager* manager = _gameManager.Get()) {
        _levelCreatedToken = manager->LevelCreated().Add([this] { GameManager_LevelCreated(); });
        _levelCompletedToken = manager->LevelCompleted().Add(
            [this](const LevelCompletedEventArgs&) { GameManager_LevelCompleted(); });
        _levelPausedToken =
            manager->LevelPaused.Add([this](bool paused) { GameManager_LevelPaused(paused); });
    }
}

void TutorialManager::OnTeardown() {
    // The tips live in a process-wide map and can outlast this object, so its handler must come
    // off the current one first.
    ForgetCurrent();
    Unsubscribe();
    if (GameManager* manager = _gameManager.Get()) {
        manager->LevelCreated().Remove(_levelCreatedToken);
        manager->LevelCompleted().Remove(_levelCompletedToken);
        manager->LevelPaused.Remove(_levelPausedToken);
    }
    BaseBehaviour::OnTeardown();
}

std::vector<TutorialAttribute*> TutorialManager::Queued() const {
    std::vector<TutorialAttribute*> tips;
    for (const TutorialData& data : _tutorials)
        tips.push_back(data.Attribute);
    return tips;
}

TutorialAttribute* TutorialManager::Current() const {
    return _currentTutorialData ? _currentTutorialData->Attribute : nullptr;
}

// A null tip is ignored, so callers can pass a look-up's result unchecked. Tips are told apart by
// descriptor: three blocks of the same special kind queue one tip, aimed at the first block. The
// running tip has already left the queue and is not counted as a duplicate.
void TutorialManager::AddAttribute(TipTarget data, TutorialAttribute* tip, std::function<bool()> predicate) {
    if (!tip) return;
    const bool queued = std::any_of(_tutorials.begin(), _tutorials.end(),
                                    [tip](const TutorialData& other) { return other.Attribute == tip; });
    if (queued) return;
    _tutorials.push_back({tip, std::move(data), std::move(predicate)});
}

// ---- the level's events ----

void TutorialManager::Subscribe() {
    GameManager* manager = _gameManager.Get();
    GameMode* mode = manager ? manager->Mode() : nullptr;
    if (!mode) return;
    // The mode and grid are remembered because the manager may have moved on to another level's by
    // the time Unsubscribe has to remove these tokens.
    _gameMode = mode;
    _boosterItemToken =
        mode->BoosterItemCreated.Add([this](BoosterItem* item) { GameMode_BoosterItemCreated(item); });
    _interactableToken =
        mode->InteractableChanged.Add([this](bool value) { GameMode_InteractableChanged(value); });
    _startedToken = mode->Started.Add([this] { GameMode_Started(); });
    if (WarningGridLayout* grid = manager->WarningGrid()) {
        _warningGrid = grid;
        _warningToken =
            grid->Warning.Add([this](const std::vector<WarningCell*>& cells) { WarningGrid_Warning(cells); });
    }
}

void TutorialManager::Unsubscribe() {
    // Completion and the next LevelCreated both come here; the second call finds the references
    // cleared and removes nothing.
    if (GameMode* mode = _gameMode.Get()) {
        mode->BoosterItemCreated.Remove(_boosterItemToken);
        mode->InteractableChanged.Remove(_interactableToken);
        mode->Started.Remove(_startedToken);
    }
    if (WarningGridLayout* grid = _warningGrid.Get()) grid->Warning.Remove(_warningToken);
    _boosterItemToken = _interactableToken = _startedToken = _warningToken = 0;
    _gameMode = nullptr;
    _warningGrid = nullptr;
}

void TutorialManager::GameManager_LevelCreated() {
    // A restart or a level left for the menu brings no completion: the old board's events go
    // with it, and this level's are taken instead.
    Unsubscribe();
    Subscribe();
    // Booster tips carry the empty target, as their descriptors look for the button themselves. A
    // booster without a tip gives null, which AddAttribute drops.
    if (GameManager* manager = _gameManager.Get())
        for (const std::type_index& booster : manager->Boosters())
            AddAttribute({}, TutorialAttributes::OfBooster(booster));
}

void TutorialManager::GameManager_LevelCompleted() {
    ForgetCurrent();
    Unsubscribe();
}

void TutorialManager::GameManager_LevelPaused(bool paused) {
    // Tips wait while the game is paused (the board is not even drawn); one that came due then
    // runs when play goes on.
    if (paused || _currentTutorialData) return;
    // RunNext turned away any change to interactable that came during the pause, so the mode is
    // asked for its present state.
    if (GameMode* mode = _gameMode.Get(); mode && mode->Interactable()) RunNext();
}

void TutorialManager::GameMode_Started() {
    GameMode* mode = _gameMode.Get();
    Creator* creator = mode ? mode->GetCreator() : nullptr;
    if (!creator) return;
    for (const std::vector<Item*>& block : creator->GetBlocks()) {
        if (block.empty()) continue;
        const TipBlock target(block.begin(), block.end());
        if (dynamic_cast<const DefaultItem*>(block.front())) {
            // A lone tile shows nothing about sliding blocks.
            if (block.size() >= 2) AddAttribute(target, TutorialAttributes::Of(*block.front()));
            continue;
        }
        // The first tile that carries a tip speaks for the block, so a block queues one tip at
        // most, while the target still holds all its tiles.
        for (Item* item : block)
            if (TutorialAttribute* tip = TutorialAttributes::Of(*item)) {
                AddAttribute(target, tip);
                break;
            }
    }
}

void TutorialManager::GameMode_BoosterItemCreated(BoosterItem* item) {
    GameMode* mode = _gameMode.Get();
    Creator* creator = mode ? mode->GetCreator() : nullptr;
    if (!item || !creator) return;
    TutorialAttribute* tip = TutorialAttributes::Of(*item);
    if (!tip) return;
    const std::vector<Item*> block = creator->GetBlock(item);
    // The predicate is asked when the tip's turn comes, not here, because steps may pass while it
    // waits.
    AddAttribute(TipBlock(block.begin(), block.end()), tip, [this] { return IsBeforeFinalStep(); });
}

void TutorialManager::GameMode_InteractableChanged(bool interactable) {
    if (!_currentTutorialData && interactable) RunNext();
}

void TutorialManager::WarningGrid_Warning(const std::vector<WarningCell*>& cells) {
    GameMode* mode = _gameMode.Get();
    WarningGridLayout* grid = _warningGrid.Get();
    if (!mode || !grid || mode->IsGameCompleted() || cells.empty()) return;
    // The cells passed in only show that there is a warning; the tip points at all the grid's
    // lights.
    AddAttribute(TipCells(grid->Cells().begin(), grid->Cells().end()), TutorialAttributes::Of(*grid));
}

bool TutorialManager::IsBeforeFinalStep() const {
    GameMode* mode = _gameMode.Get();
    if (!mode) return true;
    // The first step goal decides: with NumberOfSteps at 20, step 19 gives true and step 20 gives
    // false. Without such a goal, only step -1 gives false.
    for (const auto& goal : mode->Goals())
        if (auto* steps = dynamic_cast<const StepEndedGoal*>(goal.get()))
            return steps->NumberOfSteps != mode->Step();
    return mode->Step() != -1;
}

// ---- running the tips ----

void TutorialManager::RunNext() {
    if (_tutorials.empty()) return;
    // Checked before anything is popped, so the queue stays whole until play resumes.
    if (GameManager* manager = _gameManager.Get(); manager && manager->IsPaused()) return;
    _currentTutorialData = std::move(_tutorials.front());
    _tutorials.pop_front();
    const TutorialData& current = *_currentTutorialData;
    if (current.Predicate && !current.Predicate()) return;
    TutorialAttribute* tip = current.Attribute;
    // The tip may end within Execute and the next one take its place: keep what it is given.
    const TipTarget data = current.Data;
    // Subscribed before Execute, because a recorded tip raises Executed inside that call. With A
    // recorded and B new, A's Execute reaches Tutorial_Executed, which clears A and runs B before
    // A's call returns; current must not be read after that.
    _executedToken = tip->Executed.Add([this](bool shown) { Tutorial_Executed(shown); });
    tip->Execute(data);
}

void TutorialManager::Tutorial_Executed(bool) {
    if (!_currentTutorialData) return;
    TutorialAttribute* tip = _currentTutorialData->Attribute;
    // The descriptor is reused for the whole run, so a handler left on it would fire again the
    // next time the tip is queued.
    tip->Executed.Remove(_executedToken);
    _executedToken = 0;
    const std::string type(tip->Type());
    // The slot is emptied before the event, so listeners see no current tip and RunNext can fill
    // it.
    _currentTutorialData.reset();
    Executed.Raise(type);
    RunNext();
}

void TutorialManager::ForgetCurrent() {
    // Only stops listening: the manager's Executed is not raised, no next tip starts and the queue
    // is kept.
    if (_currentTutorialData && _executedToken)
        _currentTutorialData->Attribute->Executed.Remove(_executedToken);
    _executedToken = 0;
    _currentTutorialData.reset();
}

} // namespace Vesk::Quillo
