#pragma once
// The rules of one level's board. The game mode owns the board container, the drag and its
// highlight, the special-item manager and the level's goals; it turns a dropped block into a move
// (fall, match passes, a step and a rise when one is due, the win or the loss) and reports each
// stage through its events. Every routine that changes the board runs under one input lock, taken
// when the routine starts (in the frame of the drop) and released when it ends.
//
// Routines that hand a result on (a settling's Result, whether a pass matched) yield it as their
// last value, which costs one frame; Run passes it to the caller.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/BaseBehaviour.h"
#include "framework/Coord.h"
#include "game/board/container/Creator.h"
#include "game/board/container/CreatorItemEventArgs.h"
#include "game/board/items/IItemBehaviour.h"
#include "game/data/goals/GoalsEvaluator.h"
#include "game/data/goals/IGoalGameMode.h"
#include "game/play/FloodItem.h"
#include "game/play/GameCompletedEventArgs.h"
#include "game/play/GameCompletingEventArgs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class BoosterItem;
class DragManager;
class SelectionManager;
class StepEndedGoal;

class GameMode : public BaseBehaviour, public IItemBehaviour, public IGoalGameMode {
public:
    class BoosterItemManager;

    enum class Result : int32_t { None = 0, Over = 1, Succeed = 2, BelowMandatoryHeight = 3, Matched = 4 };

    static constexpr int32_t MIN_MATCH_COUNT = 3;
    static constexpr float FallDuration = 0.4f;
    static constexpr float FallRowSpacing = 0.01f;
    static constexpr float RiseDuration = 0.3f;
    static constexpr float DefaultMatchWait = 0.3f;
    static constexpr float BoosterPlacedWait = 0.3f;
    static constexpr float CompletingWait = 1.f;
    static constexpr float CompletedWait = 0.3f;
    static constexpr float ShuffleDuration = 0.7f;
    static constexpr float ChangeImagesWait = 0.4f;
    static constexpr float RemoveItemsWait = 0.3f;
    static constexpr float ThrowForce = 400.f;
    static constexpr float ThrowTorque = 200.f;
    static constexpr std::string_view ResultMissingText = "The routine handed on no result.";

    Engine::Event<> ImagesChanged;
    Engine::Event<const GameCompletedEventArgs&> Completed;
    Engine::Event<const GameCompletingEventArgs&> Completing;
    Engine::Event<Item*> ItemDestructed;
    Engine::Event<> Fell;
    Engine::Event<bool> InteractableChanged;
    Engine::Event<BoosterItem*> BoosterItemCreated;
    Engine::Event<> Started;

    GameMode();
    ~GameMode() override;

    // IItemBehaviour
    Engine::Event<>& UpCompleted() override { return _upCompleted; }
    Engine::Event<>& UpStarted() override { return _upStarted; }
    Engine::Event<>& DownCompleted() override { return _downCompleted; }
    Engine::Event<>& DownStarted() override { return _downStarted; }
    Engine::Event<const StepCompletedEventArgs&>& StepCompleted() override { return _stepCompleted; }
    Engine::Event<const MatchedEventArgs&>& Matched() override { return _matched; }
    Engine::Event<const std::vector<Item*>&>& MatchedItemChanged() override { return _matchedItemChanged; }
    Engine::Event<bool>& Dropped() override { return _dropped; }
    Engine::Event<>& Began() override { return _began; }
    Engine::Event<>& Ended() override { return _ended; }
    Creator* GetCreator() const override { return _creator.Get(); }
    bool Interactable() const override { return _interactable; }
    void SetInteractable(bool value) override;
    void DestroyItem(Item* item) override;

    // IGoalGameMode: the number of rises so far.
    int32_t Step() const override { return _step; }

    int32_t MinMatchCount() const { return MIN_MATCH_COUNT; }
    bool IsGameCompleted() const { return _isGameCompleted; }
    int32_t MandatoryHeight() const { return _mandatoryHeight; }
    int32_t NumberOfMatchesForBooster() const { return _numberOfMatchesForBooster; }
    GoalsEvaluator& Goals() { return _goals; }
    DragManager* Drag() const { return _dragManager.get(); }
    BoosterItemManager* Boosters() const { return _boosterItemManager.get(); }
    // Whether a routine started through the guarded start is running.
    bool IsRunning() const;

    virtual void Initialize(Creator* creator, GoalsEvaluator goals, int32_t step, int32_t mandatoryHeight,
                            int32_t numberOfMatchesForBooster);
    virtual void Begin();
    virtual void End();
    void Destruct() override;

    // The stack must rise: row Row - MandatoryHeight holds no tile.
    bool IsBelowMandatoryHeight() const;
    // The tiles of every group on the board; the dying ones are already out of the cell table.
    virtual std::vector<Item*> GetMatchedItems();

    // Board operations for the boosters: each starts its routine through the guarded start and
    // says whether it started; the callback runs after the routine ended and the lock was released.
    bool Shuffle(std::vector<Item*> items, std::function<void()> callback = {});
    bool SmashBlocks(std::vector<std::vector<Item*>> blocks, std::function<void()> callback = {});
    bool ChangeImages(std::vector<Item*> items, std::vector<int32_t> sprites,
                      std::function<void()> callback = {});
    bool UpdateItems(std::function<void()> callback = {});
    bool RemoveItems(std::vector<Item*> items, std::function<void()> callback = {});
    // Lets a won board take input again.
    void Continue();
    // A short shake of the board container.
    void Shake();
    // Destructs each tile (its own death effect), then waits.
    static Engine::Routine RemoveItemsRoutine(std::vector<Engine::Ref<Item>> items);

    // A result slot: what a routine handed on, read by the caller once the routine ended.
    template <class T> using Slot = std::shared_ptr<std::optional<T>>;
    template <class T> static Slot<T> MakeSlot() { return std::make_shared<std::optional<T>>(); }

protected:
    void OnFrame() override;
    void OnFixedStep() override;
    void OnTeardown() override;

    virtual void OnIntractableChanged(bool value);
    virtual void OnDragDropped(Item* item, bool changed);
    virtual Engine::Routine OnDropped();
    virtual Engine::Routine OnMatchCompleted(MatchedEventArgs args);
    virtual void OnUpCompleted();
    virtual void OnUpStarted();
    virtual void OnDownCompleted();
    virtual void OnDownStarted();
    virtual void OnStepCompleted();
    virtual Engine::Routine OnRemoveItems(std::vector<Engine::Ref<Item>> items);
    virtual Engine::Routine OnChangeImages(std::vector<Engine::Ref<Item>> items,
                                           std::vector<int32_t> sprites);
    virtual Engine::Routine OnSmashBlocks(std::vector<std::vector<Engine::Ref<Item>>> blocks);
    virtual Engine::Routine OnShuffle(std::vector<Engine::Ref<Item>> items);
    virtual Engine::Routine OnMatch() = 0;
    virtual Engine::Routine OnNotMatch() = 0;
    virtual Engine::Routine OnGameCompleted(bool succeed) = 0;

    // Runs target to its end and passes the value it handed on to output. A target that ends
    // without handing one on is a programming error.
    template <class T>
    static Engine::Routine Run(Engine::Routine target, Slot<T> slot, std::function<void(T)> output) {
        co_yield std::move(target);
        if (!slot || !*slot) throw std::logic_error(std::string(ResultMissingText));
        output(**slot);
    }

    // The settlings, each handing its outcome on.
    Engine::Routine GoDown(Slot<Result> out);
    Engine::Routine GoRecursiveDown();
    Engine::Routine OnRecursiveDownAndMatch(bool isMatched, Slot<bool> out);
    Engine::Routine OnDown();
    Engine::Routine OnMatched(Slot<bool> out);
    // The search's table: every board tile by its cell, in board order.
    struct FloodTable;
    void FloodFill(Coord cell, const FloodItem& start, std::vector<size_t>& group, FloodTable& all);
    std::vector<Item*> GetRemovedNeighboorItems(const std::vector<Item*>& items);

    // A step, a rise and the next preview row.
    Engine::Routine OnUpAndCreateItems();
    Engine::Routine OnUp();
    Engine::Routine CreateItems();
    bool HasItReachedTheTop() const;
    Engine::Routine GameSucceed();
    Engine::Routine GameFailed();
    Engine::Routine GameCompleting(bool succeed);
    Engine::Routine GameCompleted(bool succeed);

    float GetMaxItemDropDuration() const;
    float GetMaxItemDownDuration() const;
    float GetMaxItemMatchDuration() const;
    float GetMaxItemUpDuration() const;

    void SetStep(int32_t step) { _step = step; }

private:
    friend class BoosterItemManager;

    bool StartGuarded(Engine::Routine routine, std::function<void()> callback);
    Engine::Routine Safe(Engine::Routine routine, std::function<void()> callback);
    // Starts a routine beside the current one (a preview row being shown); stopped at End.
    void StartSide(Engine::Routine routine);
    void Bind(const std::vector<Item*>& tiles);
    bool IsCompletelyFull() const;
    void FallAllItems();
    int32_t GetStepsLeft() const;
    StepEndedGoal* FindStepGoal() const;
    void OnBoosterRunCompleted();
    void Creator_ItemDown(Item* item);
    void Creator_ItemUp(Item* item);
    Engine::Routine OnBegin();
    Engine::Routine StartFromSavedGame();
    Engine::Routine OnUpdateItems();

    Engine::Event<> _upCompleted, _upStarted, _downCompleted, _downStarted, _began, _ended;
    Engine::Event<const StepCompletedEventArgs&> _stepCompleted;
    Engine::Event<const MatchedEventArgs&> _matched;
    Engine::Event<const std::vector<Item*>&> _matchedItemChanged;
    Engine::Event<bool> _dropped;

    Engine::Ref<Creator> _creator;
    std::unique_ptr<DragManager> _dragManager;
    std::unique_ptr<SelectionManager> _selectionManager;
    Engine::RoutineHandle _routine;
    std::vector<Engine::RoutineHandle> _sideRoutines;
    std::unique_ptr<BoosterItemManager> _boosterItemManager;
    GameCompletedEventArgs _gameCompletedEventArgs;
    GameCompletingEventArgs _gameCompletingEventArgs;
    bool _interactable = true;
    bool _isGameCompleted = false;
    bool _isStarted = false;
    // The won level's completion has been reported; Continue and Begin clear it.
    bool _isSucceedReported = false;
    // A special item's run ended while a guarded routine ran: the board settles once that ends.
    bool _settleAfterRoutine = false;
    int32_t _mandatoryHeight = 0;
    int32_t _numberOfMatchesForBooster = 3;
    int32_t _step = 0;
    GoalsEvaluator _goals;
    std::vector<Engine::EventToken> _creatorTokens;
    Engine::EventToken _dropToken = 0;
    Engine::EventToken _boosterCompletedToken = 0;
    Engine::EventToken _boosterCreatedToken = 0;
};

} // namespace Vesk::Quillo
