#pragma once
// The level controller of the game scene: it builds, runs and tears down one level at a time and
// is what the screens see as IGameManager. It owns the current level's board background, game mode,
// warning lights and play timer; turns the game mode's events into sound, haptics, collect flights,
// explosions, saves of the level record and its own level events; ends a level with its status,
// picture set and rewards; opens the treasure; relays boosters to the booster manager; follows the
// player's sound and vibration settings; and saves the level when the app loses focus.
//
// A level is built in twelve steps (Build): the board is framed for its shape plus the preview
// rows, the background, board container, game mode and warning lights are made under the
// controller, the timer resumes from the stored play time, and the game mode begins. A definition
// that cannot be played (a game mode no class plays, a mandatory height outside the board's rows, a
// picture density beyond its picture set) is logged and replaced by a generated level of the same
// ID; when that cannot be built either, no level is built.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/AlertType.h"
#include "framework/BaseBehaviour.h"
#include "framework/messaging/AdminModeMessage.h"
#include "framework/messaging/ISubscriber.h"
#include "game/board/container/Creator.h"
#include "game/board/effects/CollectManager.h"
#include "game/board/effects/ExplodeManager.h"
#include "game/board/layout/GridLayout.h"
#include "game/board/layout/IGridVisualization.h"
#include "game/board/layout/IPaddingVisualization.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/board/layout/Padding.h"
#include "game/data/progress/PropertyChanged.h"
#include "game/data/progress/SubscriptionMessage.h"
#include "game/play/GameMode.h"
#include "game/play/WarningGridLayout.h"
#include "game/play/boosters/BoosterManager.h"
#include "game/play/controller/ElapsedTimer.h"
#include "game/play/controller/IGameManager.h"
#include "game/play/controller/LevelRestartEventArgs.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Quillo {

class Booster;
class FireworkManager;
class Item;
struct GameCompletedEventArgs;
struct GameCompletingEventArgs;

class GameManager : public BaseBehaviour,
                    public IGameManager,
                    public IGridVisualization,
                    public IPaddingVisualization,
                    public Messaging::ISubscriber<SubscriptionMessage>,
                    public Messaging::ISubscriber<AdminModeMessage> {
public:
    static constexpr std::string_view AdminActivatedText = "Admin mode is activated.";
    static constexpr std::string_view AdminDeactivatedText = "Admin mode is deactivated.";
    static constexpr std::string_view LevelLoadedText = "Level {0} is loaded.";
    static constexpr std::string_view LevelCreatedText = "Level is created.";
    static constexpr float PausedCameraZ = 1;
    static constexpr float PlayingCameraZ = -10;
    static constexpr float CollectShakeSeconds = 0.2f;
    static constexpr int CollectShakeVibrato = 40;
    static constexpr float CollectShakeRandomness = 90;
    static constexpr int32_t TreasureBoosterCount = 3;
    static constexpr int32_t SpecialItemScore = 2;
    static constexpr int32_t ScoreGroup = 3;
    // The confetti effects a gain plays (indexes of the confetti manager's list).
    static constexpr int EarnConfettiA = 1;
    static constexpr int EarnConfettiB = 2;
    static constexpr int DailyConfetti = 1;

    // Raised by the controller itself; the fireworks, tips and services listen on it directly.
    Engine::Event<> DailyRewardReceived;
    Engine::Event<bool> Dropped;
    Engine::Event<const LevelRestartEventArgs&> LevelRestarted;
    Engine::Event<> LevelStarted;
    Engine::Event<bool> LevelPaused;
    Engine::Event<> LevelSkipped;
    Engine::Event<const std::map<LevelRewardType, int32_t>&> RewardReceived;

    GameManager();
    ~GameManager() override;

    // IGameManager
    Engine::Event<const StepCompletedEventArgs&>& StepCompleted() override { return _stepCompleted; }
    Engine::Event<const MatchedEventArgs&>& Matched() override { return _matched; }
    Engine::Event<int32_t>& Collected() override { return _collected; }
    Engine::Event<const LevelCompletedEventArgs&>& LevelCompleted() override { return _levelCompleted; }
    Engine::Event<const LevelCompletingEventArgs&>& LevelCompleting() override { return _levelCompleting; }
    Engine::Event<>& LevelCreated() override { return _levelCreated; }
    Engine::Event<const BoosterExecutedEventArgs&>& BoosterExecuted() override { return _boosterExecuted; }

    bool AdminMode() const override;
    void SetAdminMode(bool value) override;
    bool IsPlaying() const override { return _gameMode.Get() != nullptr; }
    int32_t KeyCount() const override;
    std::vector<std::type_index> Boosters() const override;
    std::shared_ptr<Date> DailyDateTime() const override;
    std::shared_ptr<Date> SubscriptionDateTime() const override;
    GameMode* Mode() const override { return _gameMode.Get(); }

    void Prepare() override;
    void Play() override;
    void Restart() override;
    bool Pause() override;
    void Resume() override;
    void NextLevelLoad() override;
    void SkipLevel() override;
    std::pair<int32_t, bool> ExecuteBooster(BoosterType type) override;
    std::pair<int32_t, bool> FreeExecuteBooster(BoosterType type);
    void ReceiveDailyReward() override;
    std::pair<LevelRewardType, std::optional<int32_t>> GetTreasure() override;
    void LoadLevel(int32_t level) override;
    void CreateLevel(std::unique_ptr<LevelData> data) override;
    Engine::Bounds GetGridBounds() const override;

    // IGridVisualization, IPaddingVisualization
    const ModifiedGrid* Grid() const override { return _grid ? &*_grid : nullptr; }
    const Quillo::Padding& Padding() const override { return _padding; }
    void SetPadding(const Quillo::Padding& padding) { _padding = padding; }

    WarningGridLayout* WarningGrid() const { return _warningGrid.Get(); }
    GridLayout* Layout() const { return _gridLayout.Get(); }
    bool IsPaused() const { return _isPaused; }
    const ElapsedTimer* Timer() const { return _elapsedTimer ? &*_elapsedTimer : nullptr; }
    BoosterManager& GetBoosterManager() { return _boosterManager; }
    CollectManager& GetCollectManager() { return _collectManager; }
    ExplodeManager& GetExplodeManager() { return _explodeManager; }
    FireworkManager& Fireworks() { return *_fireworkManager; }

    // The HUD spot collectables fly to, and the daily-gift button where its confetti plays.
    void SetCollectTarget(Engine::GameObject* target) {
        _collectTarget = Engine::Ref<Engine::GameObject>(target);
    }
    Engine::GameObject* CollectTarget() const { return _collectTarget.Get(); }
    void SetDailyCollectButton(Engine::GameObject* button) {
        _dailyCollectButton = Engine::Ref<Engine::GameObject>(button);
    }

    // The VIP daily gift's top-up of the booster stock (the shop's grants install it).
    using DailyRule = std::function<void()>;
    static void SetDailyRule(DailyRule rule);

    // The maximum score of the built level: whole triples of each picture of the planned rows,
    // and two per special item.
    int32_t GetMaxScore() const;
    // Rewards earned at this share of the maximum score, granted (as on a won level).
    std::map<LevelRewardType, int32_t> ReceiveRewardsType(int32_t itemCount, int32_t maxScore);
    // The units of progress: the collected share of the maximum score in the configured units,
    // computed in single precision; 0 for a maximum score of 0.
    static int32_t ProgressUnits(int32_t itemCount, int32_t maxScore, int32_t unitCount);

    // Messages
    void OnReceiveMessage(const SubscriptionMessage& message) override;
    void OnReceiveMessage(const AdminModeMessage& message) override;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnTeardown() override;
    virtual void OnGameDataPropertyChanged(const PropertyChangedEventArgs& args);

private:
    // Whether a level was built.
    bool Build();
    bool BuildLevel(std::string& problem);
    std::optional<std::string> CheckDefinition(int32_t rows) const;
    void ApplySettings();
    void SetPaused(bool paused);
    void DestroyGameMode();
    void DestroyGridLayout();
    void DestroyWarningGrid();
    void UpdateLevelData();
    void ShowEarnConfetti();
    ChooseImageManager::DataPtr UpdateLevelChooseImage();
    void ReceiveLevelCompletedRewards(std::map<LevelRewardType, int32_t>& rewards, int32_t itemCount,
                                      int32_t maxScore);
    void ShowAlert(const std::string& text, AlertType type);
    void OnAppEvent(const SDL_Event& event);

    void GameMode_Began();
    void GameMode_StepCompleted(const StepCompletedEventArgs& args);
    void GameMode_Matched(const MatchedEventArgs& args);
    void GameMode_Dropped(bool changed);
    void GameMode_Fell();
    void GameMode_ItemDestructed(Item* item);
    void GameMode_Completing(const GameCompletingEventArgs& args);
    void GameMode_Completed(const GameCompletedEventArgs& args);
    void BoosterManager_BoosterCompleted(Booster* booster);
    void CollectManager_Collected(BaseCollect* item);

    Engine::Event<const StepCompletedEventArgs&> _stepCompleted;
    Engine::Event<const MatchedEventArgs&> _matched;
    Engine::Event<int32_t> _collected;
    Engine::Event<const LevelCompletedEventArgs&> _levelCompleted;
    Engine::Event<const LevelCompletingEventArgs&> _levelCompleting;
    Engine::Event<> _levelCreated;
    Engine::Event<const BoosterExecutedEventArgs&> _boosterExecuted;

    Engine::Ref<GridLayout> _gridLayout;
    Engine::Ref<WarningGridLayout> _warningGrid;
    Engine::Ref<Creator> _creator;
    Engine::Ref<GameMode> _gameMode;
    CollectManager _collectManager;
    ExplodeManager _explodeManager;
    BoosterManager _boosterManager;
    LevelRestartEventArgs _restartArgs;
    std::unique_ptr<FireworkManager> _fireworkManager;
    std::optional<ElapsedTimer> _elapsedTimer;
    std::optional<ModifiedGrid> _grid;
    Engine::Ref<Engine::GameObject> _collectTarget;
    Engine::Ref<Engine::GameObject> _dailyCollectButton;
    Quillo::Padding _padding{1.75f, 0.65f, 1.75f, 0.65f};
    bool _isPaused = false;

    std::vector<Engine::EventToken> _gameModeTokens;
    Engine::EventToken _settingsToken = 0;
    Engine::EventToken _appEventToken = 0;
};

} // namespace Vesk::Quillo
