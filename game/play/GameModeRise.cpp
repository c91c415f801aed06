// Steps and rises, the new preview rows, and the level's win and loss.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/board/container/CreatorItem.h"
#include "game/board/items/IItemUpDuration.h"
#include "game/board/boosteritems/BoosterItem.h"
#include "game/board/boosteritems/RainbowItem.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/play/GameMode.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Vesk::Quillo {

namespace {

constexpr float SameRow = 1e-4f;

} // namespace

// First step goal in the list, or null for a level without one; callers must handle null.
StepEndedGoal* GameMode::FindStepGoal() const {
    for (const auto& goal : _goals)
        if (auto* step = dynamic_cast<StepEndedGoal*>(goal.get())) return step;
    return nullptr;
}

// With 30 steps allowed and 12 taken, 18 are left. A level without a step goal gives 0, so 0 alone
// does not tell that the steps ran out.
int32_t GameMode::GetStepsLeft() const {
    const StepEndedGoal* goal = FindStepGoal();
    return goal ? goal->NumberOfSteps - _step : 0;
}

float GameMode::GetMaxItemUpDuration() const {
    float longest = 0;
    if (Creator* creator = _creator.Get())
        for (IItemUpDuration* tile : creator->GetItems<IItemUpDuration>())
            longest = std::max(longest, tile->Duration());
    return longest;
}

// Looks at a single row, counted up from the bottom: with 12 rows and a mandatory height of 4 it
// is row 8, and the answer is true when that row is empty. Without a board it is false.
bool GameMode::IsBelowMandatoryHeight() const {
    Creator* creator = _creator.Get();
    return creator && creator->GetItemsInRow(creator->Grid().Row() - _mandatoryHeight).empty();
}

// True when no block has a free cell directly beside either end, which also holds for a board with
// no blocks or no board at all. A block from column 2 to column 4 is tested at columns 1 and 5;
// gaps away from the blocks are not looked at.
bool GameMode::IsCompletelyFull() const {
    Creator* creator = _creator.Get();
    if (!creator) return true;
    const ModifiedGrid& grid = creator->Grid();
    auto open = [&](Coord c) {
        // Validity comes first, since the neighbour of a block at the edge lies outside the grid.
        return grid.IsValid(c) && grid(c.x, c.y) == 1 && !creator->FindItem(c.x, c.y);
    };
    for (const std::vector<Item*>& block : creator->GetBlocks()) {
        if (block.empty()) continue;
        const Coord first = creator->GetCoord(block.front());
        const Coord last = creator->GetCoord(block.back());
        if (open(Coord(first.x - 1, first.y)) || open(Coord(last.x + 1, last.y))) return false;
    }
    return true;
}

// A single tile in one of the grid's warning cells is enough.
bool GameMode::HasItReachedTheTop() const {
    Creator* creator = _creator.Get();
    if (!creator) return false;
    for (const Coord& cell : creator->Grid().GetWarningCoords())
        if (creator->FindItem(cell.x, cell.y)) return true;
    return false;
}

// Finishes a step: the rows rise first, and only then is a new one prepared, because the rise
// changes what is queued. The creation is not awaited here.
Engine::Routine GameMode::OnUpAndCreateItems() {
    OnStepCompleted();
    co_yield OnUp();
    Creator* creator = _creator.Get();
    if (!creator) co_return;
    // Rows already queued cover the steps that remain.
    const StepEndedGoal* goal = FindStepGoal();
    // With 20 steps and 3 rows queued, step 17 gives 20 < 20 and a row is still made; step 18
    // gives 20 < 21 and none is. A level without a step goal keeps creating.
    if (goal && goal->NumberOfSteps < _step + creator->NextDataRowCount) co_return;
    StartSide(CreateItems());
}

Engine::Routine GameMode::OnUp() {
    OnUpStarted();
    co_yield Engine::Wait::Seconds(GetMaxItemUpDuration());
    Creator* creator = _creator.Get();
    if (!creator) co_return;
    // Moves the tiles in the table first, so the cells read below are the new ones and the tweens
    // carry the tiles up to them.
    creator->GoUp();
    // Holds the plain board pointer, which is fine only because it is called before the next wait.
    auto rise = [creator](Item* tile, Coord cell) {
        const float y = creator->Grid().GetPosition(cell).y;
        if (std::fabs(tile->GetTransform().Position().y - y) > SameRow)
            Engine::Tween::MoveY(tile, y, RiseDuration).SetEase(Engine::Ease::OutQuint);
    };
    const std::vector<Item*> tiles = creator->GetItems();
    const std::vector<Coord> cells = creator->GetCoords();
    for (size_t i = 0; i < tiles.size() && i < cells.size(); ++i)
        rise(tiles[i], cells[i]);
    // The preview tiles are listed apart from the board's, so their cell comes from their
    // CreatorItem; one without it stays where it is.
    for (Item* tile : creator->GetNextItems())
        if (const auto* placed = tile->GetComponent<CreatorItem>()) rise(tile, placed->Coord);
    co_yield Engine::Wait::Seconds(RiseDuration);
    OnUpCompleted();
}

// Binds the new tiles before they are shown, and passes them on as handles because the showing
// runs over time and a tile may go meanwhile.
Engine::Routine GameMode::CreateItems() {
    Creator* creator = _creator.Get();
    if (!creator) co_return;
    const std::vector<Item*> tiles = creator->Create(_step);
    Bind(tiles);
    co_yield creator->ShowItems(std::vector<Engine::Ref<Item>>(tiles.begin(), tiles.end()));
}

// Sets off at most one remaining special item per call, and completes the level on the call that
// finds none left. With two waiting, the first two calls each execute one and the third reports.
// Rainbow items are not set off.
Engine::Routine GameMode::GameSucceed() {
    // The settlings after the last special items may come back here once the level has completed:
    // the completion is reported once.
    if (_isSucceedReported) co_return;
    std::vector<Engine::Ref<BoosterItem>> specials;
    if (Creator* creator = _creator.Get())
        for (BoosterItem* item : creator->GetItems<BoosterItem>())
            if (!dynamic_cast<RainbowItem*>(item)) specials.emplace_back(item);
    // Runs on the first call only, because GameCompleting(true) sets the flag tested here.
    if (!_isGameCompleted) co_yield GameCompleting(true);
    // A special item already gone off cannot be set off again, and its end may start no settling:
    // it is let finish here instead of being waited for through its run.
    auto settled = [specials] {
        for (const Engine::Ref<BoosterItem>& item : specials)
            if (BoosterItem* live = item.Get(); live && live->IsExecuted() && !live->IsCompleted())
                return false;
        return true;
    };
    // Tested first, so there is no wait when nothing is running. An item destroyed meanwhile has
    // an empty handle and counts as settled.
    if (!settled()) co_yield Engine::Wait::Until(settled);
    BoosterItem* next = nullptr;
    // Read after the wait, so an item that was set off in the meantime is passed over.
    for (const Engine::Ref<BoosterItem>& item : specials)
        if (BoosterItem* live = item.Get(); live && !live->IsExecuted()) {
            next = live;
            break;
        }
    if (!next) {
        co_yield Engine::Wait::Seconds(CompletedWait);
        _isSucceedReported = true;
        co_yield GameCompleted(true);
        co_return;
    }
    next->Execute();
}

Engine::Routine GameMode::GameFailed() {
    co_yield GameCompleting(false);
    co_yield GameCompleted(false);
}

// Announces the end before it is final. Success sets _isGameCompleted, while a loss leaves it
// alone and throws the top tiles off; the event goes out after either, followed by a pause.
Engine::Routine GameMode::GameCompleting(bool succeed) {
    if (succeed)
        _isGameCompleted = true;
    else
        FallAllItems();
    _gameCompletingEventArgs.Succeed = succeed;
    _gameCompletingEventArgs.StepsLeft = GetStepsLeft();
    Completing.Raise(_gameCompletingEventArgs);
    co_yield Engine::Wait::Seconds(CompletingWait);
}

// Fills in the final result, whose MatchCount the match passes have been adding up, and raises
// Completed only once OnGameCompleted has run through. TileLeft leaves out booster items.
Engine::Routine GameMode::GameCompleted(bool succeed) {
    _gameCompletedEventArgs.Succeed = succeed;
    _gameCompletedEventArgs.StepsLeft = GetStepsLeft();
    int32_t left = 0;
    if (Creator* creator = _creator.Get())
        for (Item* tile : creator->GetItems())
            if (!dynamic_cast<BoosterItem*>(tile)) ++left;
    _gameCompletedEventArgs.TileLeft = left;
    co_yield OnGameCompleted(succeed);
    Completed.Raise(_gameCompletedEventArgs);
}

// Throws the tiles near the top about by giving them physics bodies. A warning cell at row 2 with
// a row count of 3 covers rows 2, 3 and 4 of its column.
void GameMode::FallAllItems() {
    Creator* creator = _creator.Get();
    if (!creator) return;
    const int32_t rows = GameConfiguration::Instance().WarningRowCount();
    // Warning ranges of neighbouring columns can share cells (a hole above a lower part): a tile
    // gets one body and one push however many ranges hold it.
    std::unordered_set<Item*> thrown;
    for (const Coord& warning : creator->Grid().GetWarningCoords())
        for (int32_t i = 0; i < rows; ++i) {
            const Coord cell(warning.x, warning.y + i);
            if (!creator->Grid().IsValid(cell)) continue;
            Item* tile = creator->FindItem(cell.x, cell.y);
            if (!tile || !thrown.insert(tile).second) continue;
            Engine::GameObject& object = tile->GetGameObject();
            // A body already on the tile is reused, so it is not given a second one.
            auto* body = object.GetComponent<Engine::Rigidbody2D>();
            if (!body) body = object.AddComponent<Engine::Rigidbody2D>();
            body->AddForce(Engine::Random::InsideUnitCircle() * ThrowForce);
            body->AddTorque(ThrowTorque * Engine::Random::Value01());
        }
}

} // namespace Vesk::Quillo
