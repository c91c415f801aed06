#include "game/hud/screens/HUDPlayResumeState.h"

#include "framework/CoroutineManager.h"
#include "framework/messaging/BoosterDataAggregator.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "framework/utilities/CoroutineUtil.h"
#include "game/hud/screens/BoardOverlay.h"
#include "game/hud/screens/HUDPauseState.h"

namespace Vesk::Quillo {

void HUDPlayResumeState::OnActivated(bool activated) {
    if (activated) {
        // Channels hold the state weakly: it hears news until it is released, not after.
        auto self = Messaging::SubscriberRef(Self<HUDPlayResumeState>());
        PurchaseAggregator::Instance().Subscribe(self);
        BoosterDataAggregator::Instance().Subscribe(self);
        return;
    }
    _tweener.Kill();
    _tweener = Engine::Tween();
}

void HUDPlayResumeState::SetCollectorToLevel() {
    if (IWrapper* manager = Manager())
        if (UI::Accessory::CounterText* collector = View()->Collector())
            collector->SetValue(manager->Level().CollectedItemCount());
}

void HUDPlayResumeState::RegisteredEvents() {
    if (Engine::Button* pause = View()->PauseButton())
        _pauseToken = pause->Click.Add(Guarded(std::function<void()>([this] { OnPauseButtonClick(); })));
    IWrapper* manager = Manager();
    if (!manager) return;
    IGameManager& game = manager->Game();
    _collectedToken =
        game.Collected().Add(Guarded(std::function<void(int32_t)>([this](int32_t n) { OnCollected(n); })));
    _completedToken = game.LevelCompleted().Add(
        Guarded(std::function<void(const LevelCompletedEventArgs&)>([](const LevelCompletedEventArgs&) {})));
    _createdToken = game.LevelCreated().Add(Guarded(std::function<void()>([this] { OnLevelCreated(); })));
    _stepToken = game.StepCompleted().Add(Guarded(std::function<void(const StepCompletedEventArgs&)>(
        [this](const StepCompletedEventArgs&) { ShowStepsLeft(); })));
    _matchedToken = game.Matched().Add([](const MatchedEventArgs&) {});
}

void HUDPlayResumeState::UnregisteredEvents() {
    if (Engine::Button* pause = View()->PauseButton()) pause->Click.Remove(_pauseToken);
    _pauseToken = 0;
    if (IWrapper* manager = Manager()) {
        IGameManager& game = manager->Game();
        game.Collected().Remove(_collectedToken);
        game.LevelCompleted().Remove(_completedToken);
        game.LevelCreated().Remove(_createdToken);
        game.StepCompleted().Remove(_stepToken);
        game.Matched().Remove(_matchedToken);
    }
    _collectedToken = _completedToken = _createdToken = _stepToken = _matchedToken = 0;
}

void HUDPlayResumeState::OnPauseButtonClick() {
    IWrapper* manager = Manager();
    if (!manager || !manager->HUD()) return;
    if (manager->Game().Pause()) manager->HUD()->SetState(std::make_shared<HUDPauseState>(*manager));
}

void HUDPlayResumeState::OnLevelCreated() {
    ShowStepsLeft();
    // The board is framed once the level has been laid out, a moment after it was made.
    std::weak_ptr<HUDPlayResumeState> self = WeakSelf<HUDPlayResumeState>();
    CoroutineManager::StartCoroutine(Utilities::CoroutineUtil::WaitAndDo(BoardOverlay::PlaceDelay, [self] {
        if (auto state = self.lock()) state->PlaceAroundBoard();
    }));
}

void HUDPlayResumeState::PlaceAroundBoard() {
    IWrapper* manager = Manager();
    if (!manager) return;
    const Engine::Bounds bounds = manager->Game().GetGridBounds();
    if (Engine::Text* text = View()->StepText()) BoardOverlay::PlaceUnder(text->GetTransform(), bounds);
    if (Engine::Image* fog = View()->Fog()) BoardOverlay::PlaceFog(fog->GetTransform(), bounds);
}

void HUDPlayResumeState::ShowStepsLeft() {
    if (IWrapper* manager = Manager())
        BoardOverlay::ShowStepsLeft(View()->StepText(), manager->Level(), _tweener);
}

void HUDPlayResumeState::OnCollected(int32_t amount) {
    if (UI::Accessory::CounterText* collector = View()->Collector())
        collector->SetValue(amount + collector->Value());
}

void HUDPlayResumeState::RefreshBoosterCounts() {}

void HUDPlayResumeState::OnReceiveMessage(const PurchasedMessage&) {
    RefreshBoosterCounts();
}
void HUDPlayResumeState::OnReceiveMessage(const BoosterPurchasedMessage&) {
    RefreshBoosterCounts();
}
void HUDPlayResumeState::OnReceiveMessage(const BoosterUpdatedMessage&) {
    RefreshBoosterCounts();
}
void HUDPlayResumeState::OnReceiveMessage(const DailyBoosterChangeMessage&) {
    RefreshBoosterCounts();
}

} // namespace Vesk::Quillo
