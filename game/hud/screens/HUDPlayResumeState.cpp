/*
 * Connects the running level with the play screen: game events update the collected counter, the
 * steps text and the booster bar, while presses go back as pauses and booster executions.
 * RegisteredEvents stores a token for each handler and UnregisteredEvents uses it to take the
 * handler back, so the two must stay in step. Activation subscribes to stock news and creates the
 * out-of-stock offer's controller; unregistering destroys that controller. Booster counts are read
 * from BoosterData whenever they are shown, so this state keeps no stock of its own.
 */
#include "game/hud/screens/HUDPlayResumeState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "framework/CoroutineManager.h"
#include "framework/messaging/BoosterDataAggregator.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/utilities/CoroutineUtil.h"
#include "game/hud/boosterbar/BoosterButton.h"
#include "game/hud/screens/BoardOverlay.h"
#include "game/hud/screens/HUDPauseState.h"
#include "game/play/boosters/BoosterClassAttributes.h"
#include "game/play/boosters/BoosterData.h"

namespace Vesk::Quillo {

namespace {

// The button a booster class names, or null when it names none.
const BoosterButtonAttribute* ButtonOf(std::type_index boosterClass) {
    // A null result keeps the class off the bar: both FillBoosterBar and RefreshBoosterCounts skip
    // it.
    return GetBoosterAttribute<BoosterButtonAttribute>(boosterClass);
}

} // namespace

void HUDPlayResumeState::OnActivated(bool activated) {
    // Leaving stops the steps animation and empties the bar, then returns before the subscriptions
    // below; nothing is unsubscribed here because the channels hold the state weakly.
    if (!activated) {
        _tweener.Kill();
        _tweener = Engine::Tween();
        if (Quillo::BoosterButtons* bar = View()->BoosterButtons()) bar->Clear();
        return;
    }
    // Buttons placed on the view by hand show the stock as well.
    for (IBoosterButton* button : View()->GetGameObject().GetComponentsInChildren<IBoosterButton>())
        button->SetCount(BoosterData::GetBoosterCount(button->GetBoosterType()));
    // Channels hold the state weakly: it hears news until it is released, not after.
    auto self = Messaging::SubscriberRef(Self<HUDPlayResumeState>());
    PurchaseAggregator::Instance().Subscribe(self);
    BoosterDataAggregator::Instance().Subscribe(self);
    IWrapper* manager = Manager();
    if (!manager) return;
    // Made anew on activation; its counterpart, ReleaseController, runs from UnregisteredEvents
    // and not from the leaving branch above.
    _controller = std::make_unique<ExtraPopupController>(*manager);
    // The offer paused the game: whatever its outcome, the level goes on.
    _offerCompletedToken = _controller->Completed.Add(Guarded(std::function<void()>([this] {
        if (IWrapper* wrapper = Manager()) wrapper->Game().Resume();
        UI::PopupManager::Instance()->Close();
    })));
    _offerClosedToken = _controller->Closed.Add(Guarded(std::function<void()>([this] {
        if (IWrapper* wrapper = Manager()) wrapper->Game().Resume();
    })));
}

void HUDPlayResumeState::FillBoosterBar() {
    IWrapper* manager = Manager();
    Quillo::BoosterButtons* bar = View()->BoosterButtons();
    if (!manager || !bar) return;
    for (std::type_index boosterClass : manager->Game().Boosters()) {
        const BoosterButtonAttribute* attribute = ButtonOf(boosterClass);
        if (!attribute) continue;
        // The attribute's type is both the template's name and the key by which the bar is
        // searched, so the two must match.
        const std::string name(attribute->Type);
        // A button already on the bar stays; no second one is made to be turned away.
        if (bar->GetButton(attribute->Type)) continue;
        BoosterButton<>* button = Engine::Templates::Instantiate<BoosterButton<>>(name);
        // A failed creation costs only its own button: it is logged and the loop goes on with the
        // next class.
        if (!button) {
            Engine::Log::Error(name + std::string(NotCreatedText));
            continue;
        }
        button->SetCount(BoosterData::GetBoosterCount(button->GetBoosterType()));
        bar->Add(button);
    }
}

void HUDPlayResumeState::SetCollectorToLevel() {
    // Sets the counter outright from the level's total, while OnCollected adds to what the counter
    // holds.
    if (IWrapper* manager = Manager())
        if (UI::Accessory::CounterText* collector = View()->Collector())
            collector->SetValue(manager->Level().CollectedItemCount());
}

void HUDPlayResumeState::RegisteredEvents() {
    if (Engine::Button* pause = View()->PauseButton())
        _pauseToken = pause->Click.Add(Guarded(std::function<void()>([this] { OnPauseButtonClick(); })));
    if (Quillo::BoosterButtons* bar = View()->BoosterButtons())
        _barToken = bar->Click.Add(
            Guarded(std::function<void(IBoosterButton*)>([this](IBoosterButton* b) { OnBoosterClick(b); })));
    // Pause and bar are wired even without a manager; the game's own events need one.
    IWrapper* manager = Manager();
    if (!manager) return;
    IGameManager& game = manager->Game();
    _collectedToken =
        game.Collected().Add(Guarded(std::function<void(int32_t)>([this](int32_t n) { OnCollected(n); })));
    _completedToken = game.LevelCompleted().Add(Guarded(std::function<void(const LevelCompletedEventArgs&)>(
        [this](const LevelCompletedEventArgs& args) { OnLevelCompleted(args); })));
    _createdToken = game.LevelCreated().Add(Guarded(std::function<void()>([this] { OnLevelCreated(); })));
    _stepToken = game.StepCompleted().Add(Guarded(std::function<void(const StepCompletedEventArgs&)>(
        [this](const StepCompletedEventArgs&) { ShowStepsLeft(); })));
    _matchedToken = game.Matched().Add([](const MatchedEventArgs&) {});
}

void HUDPlayResumeState::UnregisteredEvents() {
    if (Engine::Button* pause = View()->PauseButton()) pause->Click.Remove(_pauseToken);
    _pauseToken = 0;
    if (Quillo::BoosterButtons* bar = View()->BoosterButtons()) bar->Click.Remove(_barToken);
    _barToken = 0;
    if (IWrapper* manager = Manager()) {
        IGameManager& game = manager->Game();
        game.Collected().Remove(_collectedToken);
        game.LevelCompleted().Remove(_completedToken);
        game.LevelCreated().Remove(_createdToken);
        game.StepCompleted().Remove(_stepToken);
        game.Matched().Remove(_matchedToken);
    }
    // Zeroed so that a later call can't hand an old token to an event again.
    _collectedToken = _completedToken = _createdToken = _stepToken = _matchedToken = 0;
    // The popups stay on the stack (the flow that ends this screen closes its own); this screen
    // only stops answering them.
    ReleaseSuccessPopup();
    ReleaseGameOverPopup();
    ReleaseController();
}

void HUDPlayResumeState::ReleaseController() {
    // Takes the handlers off before Destroy, so nothing raised during teardown can resume the game
    // or close a popup through them. A second call finds no controller and returns.
    if (!_controller) return;
    _controller->Completed.Remove(_offerCompletedToken);
    _controller->Closed.Remove(_offerClosedToken);
    _offerCompletedToken = _offerClosedToken = 0;
    _controller->Destroy();
    _controller.reset();
}

void HUDPlayResumeState::OnBoosterClick(IBoosterButton* button) {
    // An empty stock is answered by the out-of-stock offer, which hears the refusal itself.
    if (IWrapper* manager = Manager())
        if (button) manager->Game().ExecuteBooster(BoosterData::GetBoosterType(button->GetBoosterType()));
}

void HUDPlayResumeState::OnPauseButtonClick() {
    IWrapper* manager = Manager();
    if (!manager || !manager->HUD()) return;
    // The pause screen comes up only if Pause reports success; otherwise the play screen stays.
    if (manager->Game().Pause()) manager->HUD()->SetState(std::make_shared<HUDPauseState>(*manager));
}

void HUDPlayResumeState::OnLevelCreated() {
    // Buttons already on the bar are passed over here, stock count included; their counts change
    // through RefreshBoosterCounts.
    FillBoosterBar();
    ShowStepsLeft();
    // The board is framed once the level has been laid out, a moment after it was made.
    std::weak_ptr<HUDPlayResumeState> self = WeakSelf<HUDPlayResumeState>();
    // The wait holds the state weakly: if the state is released meanwhile, the lock fails and
    // nothing is placed.
    CoroutineManager::StartCoroutine(Utilities::CoroutineUtil::WaitAndDo(BoardOverlay::PlaceDelay, [self] {
        if (auto state = self.lock()) state->PlaceAroundBoard();
    }));
}

void HUDPlayResumeState::PlaceAroundBoard() {
    IWrapper* manager = Manager();
    if (!manager) return;
    // The bounds are read after the delay, not when the level was created. Text and fog are each
    // optional on the view and are placed independently.
    const Engine::Bounds bounds = manager->Game().GetGridBounds();
    if (Engine::Text* text = View()->StepText()) BoardOverlay::PlaceUnder(text->GetTransform(), bounds);
    if (Engine::Image* fog = View()->Fog()) BoardOverlay::PlaceFog(fog->GetTransform(), bounds);
}

void HUDPlayResumeState::ShowStepsLeft() {
    // Passes the member tween, the one OnActivated kills when the screen is left.
    if (IWrapper* manager = Manager())
        BoardOverlay::ShowStepsLeft(View()->StepText(), manager->Level(), _tweener);
}

void HUDPlayResumeState::OnCollected(int32_t amount) {
    // The amount is an increment: with the counter at 12, an amount of 3 sets 15.
    if (UI::Accessory::CounterText* collector = View()->Collector())
        collector->SetValue(amount + collector->Value());
}

void HUDPlayResumeState::RefreshBoosterCounts() {
    IWrapper* manager = Manager();
    Quillo::BoosterButtons* bar = View()->BoosterButtons();
    if (!manager || !bar) return;
    // Skips a class that names no button or whose button is not on the bar; the others get their
    // stock from BoosterData.
    for (std::type_index boosterClass : manager->Game().Boosters())
        if (const BoosterButtonAttribute* attribute = ButtonOf(boosterClass))
            if (BoosterButton<>* button = bar->GetButton(attribute->Type))
                button->SetCount(BoosterData::GetBoosterCount(boosterClass));
}

// The message's content is not used here or in the overloads below: every count is read afresh, so
// repeated messages do no harm.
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
