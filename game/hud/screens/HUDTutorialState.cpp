#include "game/hud/screens/HUDTutorialState.h"

#include "engine/core/GameObject.h"
#include "framework/CoroutineManager.h"
#include "framework/utilities/CoroutineUtil.h"
#include "game/hud/screens/BoardOverlay.h"
#include "game/hud/screens/HUDPlayState.h"
#include "game/play/tutorial/ITutorialGameMode.h"

namespace Vesk::Quillo {

namespace {
void ShowSkip(TutorialHUD* view, bool shown) {
    if (Engine::Button* skip = view->SkipButton()) skip->GetGameObject().SetActive(shown);
}
} // namespace

void HUDTutorialState::OnActivated(bool activated) {
    if (activated) {
        if (IWrapper* manager = Manager()) manager->Game().Play();
    } else {
        _tweener.Kill();
        _tweener = Engine::Tween();
    }
    ShowSkip(View(), false);
}

void HUDTutorialState::RegisteredEvents() {
    if (Engine::Button* skip = View()->SkipButton())
        _skipToken = skip->Click.Add(Guarded(std::function<void()>([this] { OnSkip(); })));
    IWrapper* manager = Manager();
    if (!manager) return;
    IGameManager& game = manager->Game();
    _stepToken = game.StepCompleted().Add(Guarded(std::function<void(const StepCompletedEventArgs&)>(
        [this](const StepCompletedEventArgs&) { ShowStepsLeft(); })));
    _completedToken = game.LevelCompleted().Add(Guarded(std::function<void(const LevelCompletedEventArgs&)>(
        [this](const LevelCompletedEventArgs&) { OnLevelCompleted(); })));
    _createdToken = game.LevelCreated().Add(Guarded(std::function<void()>([this] { OnLevelCreated(); })));
}

void HUDTutorialState::UnregisteredEvents() {
    if (Engine::Button* skip = View()->SkipButton()) skip->Click.Remove(_skipToken);
    _skipToken = 0;
    if (IWrapper* manager = Manager()) {
        IGameManager& game = manager->Game();
        game.StepCompleted().Remove(_stepToken);
        game.LevelCompleted().Remove(_completedToken);
        game.LevelCreated().Remove(_createdToken);
    }
    _stepToken = _completedToken = _createdToken = 0;
    ForgetTutorialMode();
    if (_routine.IsValid()) CoroutineManager::StopCoroutine(_routine);
    _routine = Engine::RoutineHandle();
}

ITutorialGameMode* HUDTutorialState::TutorialMode() const {
    return dynamic_cast<ITutorialGameMode*>(_tutorialGameMode.Get());
}

void HUDTutorialState::ForgetTutorialMode() {
    if (ITutorialGameMode* mode = TutorialMode()) {
        mode->TutorialExecuted().Remove(_executedToken);
        mode->TutorialCompleted().Remove(_tutorialCompletedToken);
    }
    _executedToken = _tutorialCompletedToken = 0;
    _tutorialGameMode.Reset();
}

void HUDTutorialState::ShowStepsLeft() {
    if (IWrapper* manager = Manager())
        BoardOverlay::ShowStepsLeft(View()->StepText(), manager->Level(), _tweener);
}

void HUDTutorialState::OnLevelCreated() {
    ShowStepsLeft();
    // The board is framed once the level has been laid out, a moment after it was made.
    std::weak_ptr<HUDTutorialState> self = WeakSelf<HUDTutorialState>();
    CoroutineManager::StartCoroutine(Utilities::CoroutineUtil::WaitAndDo(BoardOverlay::PlaceDelay, [self] {
        if (auto state = self.lock()) state->PlaceAroundBoard();
    }));
    if (_tutorialGameMode.Get()) return;
    IWrapper* manager = Manager();
    GameMode* mode = manager ? manager->Game().Mode() : nullptr;
    auto* tutorial = dynamic_cast<ITutorialGameMode*>(mode);
    if (!tutorial) return;
    _tutorialGameMode = Engine::Ref<GameMode>(mode);
    // A scripted drag beginning needs nothing of the screen; each one made counts towards Skip.
    _executedToken = tutorial->TutorialExecuted().Add([] {});
    _tutorialCompletedToken =
        tutorial->TutorialCompleted().Add(Guarded(std::function<void()>([this] { OnTutorialCompleted(); })));
}

void HUDTutorialState::PlaceAroundBoard() {
    IWrapper* manager = Manager();
    if (!manager) return;
    const Engine::Bounds bounds = manager->Game().GetGridBounds();
    TutorialHUD* view = View();
    if (Engine::Text* text = view->StepText()) BoardOverlay::PlaceUnder(text->GetTransform(), bounds);
    if (Engine::Text* text = view->TutorialText()) BoardOverlay::PlaceAbove(text->GetTransform(), bounds);
    if (Engine::Image* fog = view->Fog()) BoardOverlay::PlaceFog(fog->GetTransform(), bounds);
}

void HUDTutorialState::OnTutorialCompleted() {
    ++_count;
    ShowSkip(View(), _count > 1);
}

void HUDTutorialState::OnSkip() {
    IWrapper* manager = Manager();
    if (!manager) return;
    manager->Game().SkipLevel();
    GoToPlay();
}

void HUDTutorialState::OnLevelCompleted() {
    IWrapper* manager = Manager();
    if (!manager) return;
    manager->Game().NextLevelLoad();
    GoToPlay();
}

void HUDTutorialState::GoToPlay() {
    auto self = Self<HUDTutorialState>(); // the screen change releases this state
    IWrapper* manager = Manager();
    if (IHUDManager* hud = manager ? manager->HUD() : nullptr)
        hud->SetState(std::make_shared<HUDPlayState>(*manager));
}

} // namespace Vesk::Quillo
