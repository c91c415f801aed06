/*
 * Runs the life of a level: it builds the board from the stored level data, passes the game mode's
 * events on to its own listeners, saves progress and takes everything down again. Play, Restart
 * and the fallback in Build meet in BuildLevel, which creates the parts in a fixed order and
 * starts the mode last. Prepare removes the parts of the previous attempt before each build. The
 * mode's handlers mostly save first and raise the matching event afterwards. PlayerData holds the
 * lasting state, while the Refs and the timer here belong to the current board.
 */
#include "game/play/controller/GameManager.h"

#include "engine/app/App.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugConsole.h"
#include "engine/render/Camera.h"
#include "engine/system/SystemInfo.h"
#include "engine/tween/Tween.h"
#include "framework/CoroutineManager.h"
#include "framework/IAlertService.h"
#include "framework/IAudioService.h"
#include "framework/IVibrationService.h"
#include "framework/advertisement/AdvertisementManager.h"
#include "framework/media/AudioType.h"
#include "framework/messaging/AdminModeAggregator.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "framework/timers/TimerManager.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"
#include "game/board/items/Item.h"
#include "game/board/layout/GridLayout.h"
#include "game/board/layout/GridLayoutFactory.h"
#include "game/board/layout/LayoutSettings.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/planner/RandomLevel.h"
#include "game/board/boosteritems/BoosterItem.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/BoosterClasses.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/GoalsEvaluatorFactory.h"
#include "game/data/progress/PlayerData.h"
#include "game/play/GameMode.h"
#include "game/play/GameModeFactory.h"
#include "game/play/GameModeType.h"
#include "game/play/WarningGridLayout.h"
#include "game/play/boosters/BoosterType.h"
#include "game/play/boosters/ChangeImagesBooster.h"
#include "game/play/controller/FireworkManager.h"

#include <exception>

namespace Vesk::Quillo {

namespace {

// One of the problem texts below fills {1}: for level 12 the log might read "Level 12 cannot be
// built (board shape 99 is no shape)" and so on.
constexpr std::string_view UnbuildableText =
    "Level {0} cannot be built ({1}); a generated level of the same ID is played in its place.";
constexpr std::string_view FallbackUnbuildableText =
    "The generated level {0} cannot be built either ({1}); no level is played.";
constexpr std::string_view UnknownGameModeText = "game mode {0} is played by no class";
constexpr std::string_view UnknownGridText = "board shape {0} is no shape";
constexpr std::string_view MandatoryHeightText =
    "mandatory height {0} lies outside the board's 1 to {1} rows";
constexpr std::string_view DensityText = "picture density {0} asks for more pictures than the {1} of its set";
constexpr std::string_view SaveFailedText =
    "The level record could not be gathered ({0}); the level starts again.";
constexpr std::string_view BuildFailedText = "building the level failed: {0}";

int Sound(AudioType type) {
    return static_cast<int>(Engine::ToUnderlying(type));
}

} // namespace

GameManager::GameManager() = default;
// Defined here, where FireworkManager is a complete type, because deleting the owned object needs
// its full definition.
GameManager::~GameManager() = default;

// ---- creation and frames ----

void GameManager::OnCreated() {
    BaseBehaviour::OnCreated();
    // The pointer is one pointer already (mouse or first touch): there is no multi-touch to turn off.
    if (auto* ads = Advertisement::AdvertisementManager::Instance()) ads->Init();
    Engine::SystemInfo::SetKeepScreenAwake(true);
    CoroutineManager::Initialize(this);

    SettingsPrefsData& settings = PlayerData::SettingsData();
    // The settings live outside this object and the handler captures it, so the token is kept and
    // the handler removed in OnTeardown.
    _settingsToken = settings.PropertyChanged.Add(
        [this](const PropertyChangedEventArgs& args) { OnGameDataPropertyChanged(args); });
    // The event reports only later changes, so the stored settings are applied once by hand.
    ApplySettings();

    // The booster and collect managers are members of this object, so no tokens are kept for their
    // handlers.
    _boosterManager.BoosterCompleted.Add(
        [this](Booster* booster) { BoosterManager_BoosterCompleted(booster); });
    _boosterManager.BoosterExecuted.Add(
        [this](const BoosterExecutedEventArgs& args) { _boosterExecuted.Raise(args); });
    _collectManager.Collected.Add([this](BaseCollect* item) { CollectManager_Collected(item); });
    // The firework manager subscribes to this object's events in its constructor and receives them
    // like any other listener.
    _fireworkManager = std::make_unique<FireworkManager>(this);

    if (settings.AdminMode()) Engine::DebugConsole::Start();
    PurchaseAggregator::Instance().Subscribe(Messaging::SubscriberRef(this));
    AdminModeAggregator::Instance().Subscribe(Messaging::SubscriberRef(this));
    _appEventToken = Engine::App::EventReceived().Add([this](const SDL_Event& event) { OnAppEvent(event); });
}

void GameManager::OnFrame() {
    BaseBehaviour::OnFrame();
    TimerManager::Update(Engine::Time::DeltaTime());
    // There is no timer before the first build. While the level is paused the call goes on, but
    // the timer ignores the elapsed time.
    if (_elapsedTimer) _elapsedTimer->Update(Engine::Time::DeltaTime());
}

// The handlers in outside events are removed first, since they would otherwise call into a
// destroyed object. The firework manager lets go of its plain pointer here, while the events it
// listens to still exist.
void GameManager::OnTeardown() {
    Engine::App::EventReceived().Remove(_appEventToken);
    PlayerData::SettingsData().PropertyChanged.Remove(_settingsToken);
    if (_fireworkManager) _fireworkManager->Destroy();
    _boosterManager.Destroy();
    BaseBehaviour::OnTeardown();
}

// Whichever property changed, all settings are applied again, so a new setting needs a line in
// ApplySettings only.
void GameManager::OnGameDataPropertyChanged(const PropertyChangedEventArgs&) {
    ApplySettings();
}

void GameManager::ApplySettings() {
    const SettingsPrefsData& settings = PlayerData::SettingsData();
    AudioService().SetMuteSfx(settings.MuteSfx());
    AudioService().SetMuteMaster(settings.MuteMaster());
    // A set Vibration flag means the player turned vibration off.
    VibrationService().SetIsEnabled(!settings.Vibration());
}

// Only the loss of focus and minimizing lead to a save; other window events and a state without a
// running level are ignored.
void GameManager::OnAppEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    const auto kind = event.window.event;
    if (kind != SDL_WINDOWEVENT_FOCUS_LOST && kind != SDL_WINDOWEVENT_MINIMIZED) return;
    // Sent to the background: the level is saved so that it resumes as it stood.
    if (IsPlaying()) UpdateLevelData();
}

// ---- properties ----

bool GameManager::AdminMode() const {
    return PlayerData::SettingsData().AdminMode();
}

void GameManager::SetAdminMode(bool value) {
    SettingsPrefsData& settings = PlayerData::SettingsData();
    // Setting the value it already has writes nothing and shows no alert.
    if (settings.AdminMode() == value) return;
    settings.SetAdminMode(value);
    if (value)
        ShowAlert(std::string(AdminActivatedText), AlertType::Success);
    else
        ShowAlert(std::string(AdminDeactivatedText), AlertType::Warning);
}

int32_t GameManager::KeyCount() const {
    return PlayerData::GameData().KeyCount();
}

std::vector<std::type_index> GameManager::Boosters() const {
    return PlayerData::Level().GetBoosters();
}

std::shared_ptr<Date> GameManager::DailyDateTime() const {
    return PlayerData::Purchase().DailyDate();
}

std::shared_ptr<Date> GameManager::SubscriptionDateTime() const {
    return PlayerData::Purchase().SubscriptionDate();
}

// Without a layout or a grid the bounds are default ones, so callers before the first build get a
// value too.
Engine::Bounds GameManager::GetGridBounds() const {
    if (const GridLayout* layout = _gridLayout.Get())
        if (const ModifiedGrid* grid = layout->Grid()) return grid->GetBounds();
    return Engine::Bounds();
}

void GameManager::ShowAlert(const std::string& text, AlertType type) {
    AlertService().Show(text, type);
}

// ---- operations ----

void GameManager::Prepare() {
    // The three removals skip parts that do not exist, so this also works on a level that was
    // built only halfway.
    DestroyGameMode();
    DestroyGridLayout();
    DestroyWarningGrid();
    _boosterManager.Destroy();
}

void GameManager::Play() {
    // Play on a running level is a restart, and the restart path does not raise LevelStarted.
    if (IsPlaying()) {
        Restart();
        return;
    }
    // A failed level is not resumed: its stored progress is cleared before the build reads it.
    if (PlayerData::Level().Status() == LevelStatus::Failed) {
        _collectManager.Clear();
        PlayerData::ResetLevel();
    }
    // Listeners hear of a start only when a board really stands, be it the stored level or the
    // generated one.
    if (Build()) LevelStarted.Raise();
}

void GameManager::Restart() {
    // The status is read and the event raised before ResetLevel, so listeners learn how the
    // abandoned level stood.
    _restartArgs.Status = PlayerData::Level().Status();
    LevelRestarted.Raise(_restartArgs);
    _collectManager.Clear();
    PlayerData::ResetLevel();
    Build();
}

bool GameManager::Pause() {
    // Nothing to pause without a level: refused like a board that takes no input.
    GameMode* mode = _gameMode.Get();
    // Refused without a mode, once the level has a result, and while the board is locked, for
    // example during the hammer's shake.
    if (!mode || PlayerData::Level().Status() != LevelStatus::None || !mode->Interactable()) return false;
    _collectManager.Clear();
    SetPaused(true);
    return true;
}

void GameManager::Resume() {
    SetPaused(false);
}

void GameManager::NextLevelLoad() {
    // Status None means that the level has no result yet; the call then changes nothing.
    if (PlayerData::Level().Status() == LevelStatus::None) return;
    // The arguments are cleared so that the old level's status does not carry over to the next
    // one.
    _restartArgs.Reset();
    PlayerData::NextLevel();
    DestroyGameMode();
    DestroyGridLayout();
    DestroyWarningGrid();
}

void GameManager::SkipLevel() {
    _collectManager.Clear();
    LevelSkipped.Raise();
    NextLevelLoad();
}

std::pair<int32_t, bool> GameManager::ExecuteBooster(BoosterType type) {
    // The enum entry names the booster's class, and the booster manager finds the booster by that
    // class.
    return _boosterManager.ExecuteBooster(*Engine::GetEnumEntry(type).Info.Type);
}

std::pair<int32_t, bool> GameManager::FreeExecuteBooster(BoosterType type) {
    return _boosterManager.FreeExecuteBooster(*Engine::GetEnumEntry(type).Info.Type);
}

void GameManager::LoadLevel(int32_t level) {
    // Only the stored level changes here; no board is built until Play or Restart runs.
    _restartArgs.Reset();
    PlayerData::LoadLevel(level);
    ShowAlert(Engine::Format(LevelLoadedText, level), AlertType::Success);
}

void GameManager::CreateLevel(std::unique_ptr<LevelData> data) {
    _restartArgs.Reset();
    PlayerData::CreateLevel(std::move(data));
    ShowAlert(std::string(LevelCreatedText), AlertType::Success);
}

// ---- the paused state ----

void GameManager::SetPaused(bool paused) {
    // The flag is set before the event is raised. An unchanged state is not filtered out: each
    // Build passes false, so listeners may hear of a resume without an earlier pause.
    _isPaused = paused;
    LevelPaused.Raise(paused);
    TimerManager::SetPaused(paused);
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        Engine::Transform& transform = camera->GetTransform();
        const Engine::Vector3 p = transform.Position();
        // Behind the board while paused, so the board is not drawn.
        transform.SetPosition(Engine::Vector3(p.x, p.y, paused ? PausedCameraZ : PlayingCameraZ));
    }
    // No timer exists before the first build, when Build already calls this method.
    if (_elapsedTimer) {
        if (paused)
            _elapsedTimer->Pause();
        else
            _elapsedTimer->Resume();
    }
}

// ---- building a level ----

bool GameManager::Build() {
    // Tries the stored definition first and a generated level second, each time after Prepare. It
    // returns false only when both fail, and then no half-built parts are kept. The pause is
    // lifted at the start, so a new level does not begin with the camera behind the board.
    _restartArgs.Reset();
    SetPaused(false);
    Prepare();

    std::string problem;
    if (BuildLevel(problem)) return true;

    LevelPrefsData& level = PlayerData::Level();
    // The ID is copied, because SetData below replaces the data it is read from.
    const int32_t id = level.Data()->ID;
    Engine::Log::Error(Engine::Format(UnbuildableText, id, problem));
    // The failed attempt may have left a background layout, a creator reference or even a game
    // mode; they go before the second attempt.
    Prepare();
    // The definition can never be played; the level goes on generated, from its start.
    level.SetData(std::make_unique<LevelData>(RandomLevel::Get(id)));
    // The stored steps, time, tiles and progress belong to the refused definition and would not
    // fit the generated board.
    level.SetCollectedItemCount(0);
    level.SetStep(0);
    level.SetElapsedTime(0);
    level.Layout().Items.clear();
    level.LevelProgress() = LevelProgressData{};
    PlayerData::UpdateLevelProgress();
    if (BuildLevel(problem)) return true;

    Engine::Log::Error(Engine::Format(FallbackUnbuildableText, id, problem));
    Prepare();
    return false;
}

// Gives the reason for a refusal, or nothing when the definition passes. On a shape of 8 rows the
// mandatory heights 1 and 8 pass, while 0 and 9 are refused.
std::optional<std::string> GameManager::CheckDefinition(int32_t rows) const {
    const LevelData& definition = *PlayerData::Level().Data();
    if (!Engine::IsEnumDefined(definition.GameModeType))
        return Engine::Format(UnknownGameModeText, Engine::ToUnderlying(definition.GameModeType));
    if (definition.MandatoryHeight < 1 || definition.MandatoryHeight > rows)
        return Engine::Format(MandatoryHeightText, definition.MandatoryHeight, rows);
    return std::nullopt;
}

// Builds all parts of the level and returns false with the reason in problem when it can't. A
// failure may leave parts behind, which the caller removes with Prepare. The shape and the
// definition are checked before anything is created.
bool GameManager::BuildLevel(std::string& problem) {
    LevelPrefsData& level = PlayerData::Level();
    LevelData& definition = *level.Data();
    const int32_t previewRows = GameConfiguration::Instance().NextDataRowCount();

    // The stored number may match no shape, so it is checked before its attribute is looked up;
    // both failures end as a null shape.
    const GridAttribute* shape = Engine::IsEnumDefined(definition.GridType)
                                     ? EnumExtension::GetCustomAttribute<GridAttribute>(definition.GridType)
                                     : nullptr;
    if (!shape) {
        problem = Engine::Format(UnknownGridText, Engine::ToUnderlying(definition.GridType));
        return false;
    }
    if (auto bad = CheckDefinition(shape->Row())) {
        problem = *bad;
        return false;
    }

    try {
        // 4, 5: the framing of the shape with the preview rows below it.
        Engine::Camera* camera = Engine::Camera::Main();
        // Without a main camera the layout falls back on its own aspect, so the level can still be
        // built.
        const float aspect = camera ? camera->Aspect() : LayoutSettings::Aspect();
        // This must come before the camera size, the grid's columns and rows, and its origin, all
        // of which are read from LayoutSettings.
        LayoutSettings::Initialize(shape->Row() + previewRows, shape->Column(), aspect, _padding);
        if (camera) {
            camera->SetOrthographicSize(LayoutSettings::OrthographicSize());
            Engine::GameObject& cameraObject = camera->GetGameObject();
            // Cameras directly below the main one get the same size, so that their pictures line
            // up with the board.
            for (size_t i = 0; i < cameraObject.ChildCount(); ++i)
                if (auto* childCamera = cameraObject.Child(i)->GetComponent<Engine::Camera>())
                    childCamera->SetOrthographicSize(LayoutSettings::OrthographicSize());
        }

        // 6: the laid-out area, 7: the board background over the shape's rows only.
        _grid.emplace(LayoutSettings::Column(), LayoutSettings::Row(), 0, LayoutSettings::Origin(), 1.f, 1.f);
        _grid->Initialize(definition.GridType);
        // Makes a new grid without the preview rows on each call, so the background and the
        // creator each get their own. The origin moves up half a cell for each dropped row: with
        // two preview rows the grid is two rows shorter and stands 1 higher.
        auto boardGrid = [&] {
            const Engine::Vector2 origin = _grid->Origin() + Engine::Vector2(0, 1.f * previewRows * 0.5f);
            ModifiedGrid grid(_grid->Column(), _grid->Row() - previewRows, 1, origin, 1.f, 1.f);
            grid.Initialize(definition.GridType);
            return grid;
        };
        const ModifiedGrid background = boardGrid();
        GridLayout* layout = GridLayoutFactory::Create(background);
        layout->GetGameObject().SetParent(&GetGameObject(), false);
        layout->GetTransform().SetLocalPosition(Engine::Vector3(0, 0, 0));
        _gridLayout = Engine::Ref<GridLayout>(layout);

        // 8: goals, board container and game mode.
        GoalsEvaluator goals = GoalsEvaluatorFactory::Create();
        const std::shared_ptr<StepEndedGoal> stepGoal = definition.FindStepGoal();
        // A level without a step goal passes -1 as its number of steps.
        const int32_t numberOfSteps = stepGoal ? stepGoal->NumberOfSteps : -1;
        Creator* creator = CreatorFactory::Create(boardGrid(), numberOfSteps);
        _creator = Engine::Ref<Creator>(creator);
        const size_t pictures = ChooseImageManager::GetSprites(ChooseImageManager::CurrentAsset()).size();
        // As many pictures as the set holds is still allowed: with 20 pictures a density of 20
        // passes and 21 is refused.
        if (definition.ImageDensity > static_cast<int32_t>(pictures)) {
            problem = Engine::Format(DensityText, definition.ImageDensity, pictures);
            // No game mode has taken the creator yet, so its object is destroyed here.
            Engine::DestroyImmediate(&creator->GetGameObject());
            return false;
        }
        GameMode* mode = GameModeFactory::Create(creator, std::move(goals));
        mode->GetGameObject().SetParent(&GetGameObject(), false);
        mode->GetTransform().SetLocalPosition(Engine::Vector3(0, 0, 0));
        _gameMode = Engine::Ref<GameMode>(mode);
        // The order of this list is a contract: DestroyGameMode removes the tokens by index and
        // expects exactly eight. A new event must be added in both places.
        _gameModeTokens = {
            mode->Began().Add([this] { GameMode_Began(); }),
            mode->StepCompleted().Add([this](const StepCompletedEventArgs& a) { GameMode_StepCompleted(a); }),
            mode->Completed.Add([this](const GameCompletedEventArgs& a) { GameMode_Completed(a); }),
            mode->Completing.Add([this](const GameCompletingEventArgs& a) { GameMode_Completing(a); }),
            mode->Matched().Add([this](const MatchedEventArgs& a) { GameMode_Matched(a); }),
            mode->Dropped().Add([this](bool changed) { GameMode_Dropped(changed); }),
            mode->Fell.Add([this] { GameMode_Fell(); }),
            mode->ItemDestructed.Add([this](Item* item) { GameMode_ItemDestructed(item); }),
        };
        _explodeManager.SetExplodeType(definition.ExplodeType);
        _collectManager.SetCollectType(definition.CollectType);

        // 9: the warning lights.
        WarningGridLayout* lights = GridLayoutFactory::CreateWarning(background, mode);
        lights->GetGameObject().SetParent(&GetGameObject(), false);
        lights->GetTransform().SetLocalPosition(Engine::Vector3(0, 0, 0));
        _warningGrid = Engine::Ref<WarningGridLayout>(lights);

        // 10, 11, 12: the timer goes on from the stored play time; the boosters act on this mode.
        _elapsedTimer.emplace(level.ElapsedTime());
        // A fresh timer stands still until it is started; with 42 s stored, it counts on from 42.
        _elapsedTimer->Start();
        // The boosters are bound to the new mode before it begins, so none can act on the previous
        // one.
        _boosterManager.Initialize(mode);
        // Begin comes last because the handler of Began saves the level, and that save reads the
        // mode, the creator and the timer set above.
        mode->Begin();
        return true;
    } catch (const std::exception& error) {
        // Outside data the checks above did not foresee: the level is refused, not the game.
        problem = Engine::Format(BuildFailedText, error.what());
        return false;
    }
}

// ---- tear-down ----

void GameManager::DestroyGameMode() {
    GameMode* mode = _gameMode.Get();
    // The indices follow the order of the list in BuildLevel. A mode that never got its handlers
    // has no tokens, and the block is skipped.
    if (mode && _gameModeTokens.size() == 8) {
        mode->Began().Remove(_gameModeTokens[0]);
        mode->StepCompleted().Remove(_gameModeTokens[1]);
        mode->Completed.Remove(_gameModeTokens[2]);
        mode->Completing.Remove(_gameModeTokens[3]);
        mode->Matched().Remove(_gameModeTokens[4]);
        mode->Dropped().Remove(_gameModeTokens[5]);
        mode->Fell.Remove(_gameModeTokens[6]);
        mode->ItemDestructed.Remove(_gameModeTokens[7]);
    }
    _gameModeTokens.clear();
    // The handlers are off by now, so tiles that go down with the mode are neither counted as
    // collected nor saved.
    if (mode) mode->Destruct();
    _gameMode = nullptr;
    _creator = nullptr;
}

void GameManager::DestroyGridLayout() {
    if (GridLayout* layout = _gridLayout.Get()) layout->Destruct();
    _gridLayout = nullptr;
}

void GameManager::DestroyWarningGrid() {
    if (WarningGridLayout* lights = _warningGrid.Get()) lights->Destruct();
    _warningGrid = nullptr;
}

// ---- the game mode's events ----

void GameManager::GameMode_Began() {
    // The new board is saved before LevelCreated is raised, so listeners find the stored level up
    // to date.
    UpdateLevelData();
    PlayerData::UpdateLevelProgress();
    _levelCreated.Raise();
}

// Copies the step count into the level's progress from the first step goal found. A level without
// such a goal keeps its progress as it is, and the event is passed on in either case.
void GameManager::GameMode_StepCompleted(const StepCompletedEventArgs& args) {
    GameMode* mode = _gameMode.Get();
    if (mode) {
        for (const auto& goal : mode->Goals())
            if (auto* step = dynamic_cast<const StepEndedGoal*>(goal.get())) {
                LevelProgressData& progress = PlayerData::Level().LevelProgress();
                progress.Max = step->NumberOfSteps;
                progress.Current = mode->Step();
                break;
            }
    }
    _stepCompleted.Raise(args);
}

void GameManager::GameMode_Matched(const MatchedEventArgs& args) {
    // A match without positions makes no sound and no vibration, but it is still saved and passed
    // on.
    if (!args.Positions.empty()) {
        AudioService().Play(Sound(AudioType::Correct));
        VibrationService().Selection();
    }
    UpdateLevelData();
    _matched.Raise(args);
}

void GameManager::GameMode_Dropped(bool changed) {
    Dropped.Raise(changed);
}

void GameManager::GameMode_Fell() {
    AudioService().PlaySfx(Sound(AudioType::Fall));
}

void GameManager::GameMode_ItemDestructed(Item* item) {
    // Booster tiles do not count as collected and get no collect or explode effect.
    if (!item || dynamic_cast<BoosterItem*>(item)) return;
    LevelPrefsData& level = PlayerData::Level();
    // The count stops at its maximum, while the effects below still play for further tiles.
    if (level.CollectedItemCount() < LevelPrefsData::MaxCollectedItemCount)
        level.SetCollectedItemCount(level.CollectedItemCount() + 1);
    const Engine::Vector3 at = item->GetTransform().Position();
    Engine::GameObject* target = _collectTarget.Get();
    // In the tutorial, or with no target set, the collect effect gets only the tile's position and
    // no goal to move to.
    if (PlayerData::IsTutorial() || !target)
        _collectManager.Collect({at});
    else
        _collectManager.Collect({at}, target->GetTransform(), 1);
    _explodeManager.Explode({at});
}

void GameManager::CollectManager_Collected(BaseCollect* item) {
    // Without an item the amount is 0; the event is still raised at the end, with or without a
    // target.
    const int32_t amount = item ? item->Amount : 0;
    if (Engine::GameObject* target = _collectTarget.Get()) {
        // The target may be destroyed before the shake ends, so the callback holds a Ref and not
        // the pointer.
        Engine::Ref<Engine::GameObject> held(target);
        Engine::Tween::ShakePosition(target, CollectShakeSeconds, Engine::Vector3(1, 1, 1),
                                     CollectShakeVibrato, CollectShakeRandomness, false)
            .OnComplete([held] {
                // The shake ends by putting the target at its parent's origin, so the target has
                // to rest there; any other local position would be lost.
                if (Engine::GameObject* live = held.Get())
                    live->GetTransform().SetLocalPosition(Engine::Vector3(0, 0, 0));
            });
        // The star appears at the parent's position, which the shake does not move.
        if (Engine::GameObject* parent = target->Parent())
            ParticleCreator::Create(BoardParticles::PickupStar, parent->GetTransform().Position());
    }
    _collected.Raise(amount);
}

// ---- saving ----

void GameManager::UpdateLevelData() {
    // Gathers whatever exists into the level record and writes it. Parts that are missing are
    // skipped, so a call without a board keeps their stored values. It runs at the level's start,
    // after matches and boosters, and when the window loses focus.
    LevelPrefsData& level = PlayerData::Level();
    try {
        GameMode* mode = _gameMode.Get();
        // The tutorial is stored as succeeded from its first save on.
        if (mode && level.Data()->GameModeType == GameModeType::Tutorial)
            level.SetStatus(LevelStatus::Succeed);
        if (_elapsedTimer) level.SetElapsedTime(_elapsedTimer->Value());
        if (mode) level.SetStep(mode->Step());
        if (Creator* creator = _creator.Get()) PlayerData::UpdateLevelCreatorData(*creator);
    } catch (const std::exception& error) {
        // A record gathered only in part must not be stored, so the level is reset and the save
        // below writes the clean start.
        Engine::Log::Error(Engine::Format(SaveFailedText, error.what()));
        PlayerData::ResetLevel();
    }
    PlayerData::SaveLevel();
}

void GameManager::BoosterManager_BoosterCompleted(Booster* booster) {
    // The status is set before the save, so the stored level is open again; in the tutorial the
    // save itself turns it back to Succeed.
    PlayerData::Level().SetStatus(LevelStatus::None);
    UpdateLevelData();
    if (dynamic_cast<ChangeImagesBooster*>(booster))
        if (const ChooseImageManager::DataPtr& current = ChooseImageManager::CurrentAsset())
            PlayerData::Level().Data()->AssetIndex = current->Index;
}

// ---- messages ----

void GameManager::OnReceiveMessage(const SubscriptionMessage&) {
    if (PlayerData::Purchase().IsVIP()) ShowEarnConfetti();
}

void GameManager::OnReceiveMessage(const AdminModeMessage& message) {
    // Only switching on starts the console. Switching off hides a console that runs already, and
    // does not start one just to hide it.
    if (message.Activated) Engine::DebugConsole::Start();
    if (Engine::DebugConsole::IsStarted()) Engine::DebugConsole::Show(message.Activated);
}

} // namespace Vesk::Quillo
