/*
 * Runs the daily gift button as a small state machine over _isLocked and _timeSpan. SetDate
 * compares the two dates and either unlocks the button or starts a wait, OnFrame counts that wait
 * down and unlocks at zero, and a press locks the button again and raises Collect. After a press
 * the button stays locked until its owner calls SetDate or Unlock.
 */
#include "game/hud/screens/DailyCollectButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/system/DeviceClock.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/widgets/TimeSpanFormat.h"
#include "game/hud/popups/HudTerms.h"

namespace Vesk::Quillo {

namespace {
constexpr std::chrono::milliseconds OneDay = std::chrono::hours(24);
}

DailyCollectButton::DailyCollectButton(Engine::Text* text, Engine::Text* countdownText)
    : _text(text), _countdownText(countdownText) {}

void DailyCollectButton::OnCreated() {
    UI::UIBaseBehaviour::OnCreated();
    // Locked with no wait set, so OnFrame leaves the button alone until SetDate has decided.
    _isLocked = true;
    _button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    if (Engine::Button* button = _button.Get()) {
        _clickToken = button->Click.Add([this] { OnCollect(); });
        button->SetInteractable(false);
    }
    _shiny = Engine::Ref<Engine::ShineEffect>(GetComponent<Engine::ShineEffect>());
}

void DailyCollectButton::OnTeardown() {
    if (Engine::Button* button = _button.Get()) button->Click.Remove(_clickToken);
    UI::UIBaseBehaviour::OnTeardown();
}

void DailyCollectButton::SetDate(const std::shared_ptr<Date>& dailyDate,
                                 const std::shared_ptr<Date>& subscriptionDate) {
    if (!GetGameObject().ActiveSelf()) return;
    const Date daily = dailyDate ? *dailyDate : Date();
    const Date subscription = subscriptionDate ? *subscriptionDate : Date();
    // Two missing dates both become the default Date, so they compare equal and unlock the button.
    if (daily == subscription) {
        Unlock();
        return;
    }
    // Dividing by 10000 turns ticks into milliseconds, the unit of OneDay.
    const auto now = std::chrono::milliseconds(Engine::DeviceClock::LocalNowTicks() / 10000);
    const auto last = std::chrono::milliseconds(Engine::DeviceClock::ToTicks(daily.ToDateTime()) / 10000);
    const auto elapsed = now - last;
    if (elapsed >= OneDay) {
        Unlock();
        return;
    }
    // Less than a day, or a clock set back before the gift: the wait is what is left of a day.
    if (Engine::Text* text = _text.Get()) text->SetText("");
    // A gift 5 hours ago leaves 19 hours; with a clock 2 hours before the gift, elapsed is -2
    // hours and the wait 26.
    _timeSpan = OneDay - elapsed;
    _carry = 0;
    Lock();
}

void DailyCollectButton::Lock() {
    _isLocked = true;
    if (Engine::Button* button = _button.Get()) button->SetInteractable(false);
}

void DailyCollectButton::Unlock() {
    _isLocked = false;
    _timeSpan = std::chrono::milliseconds(0);
    if (Engine::Text* countdown = _countdownText.Get()) countdown->SetText("");
    if (Engine::Text* text = _text.Get())
        text->SetText(Localization::LocalizationManager::Terms()[HudTerms::Collect]);
    if (Engine::Button* button = _button.Get()) button->SetInteractable(true);
    if (Engine::ShineEffect* shiny = _shiny.Get()) shiny->Play();
}

void DailyCollectButton::OnFrame() {
    UI::UIBaseBehaviour::OnFrame();
    // A locked button with zero wait is one that has been pressed or not yet given a date; without
    // this test it would unlock on the next frame.
    if (!_isLocked || _timeSpan.count() == 0) return;
    _carry += Engine::Time::DeltaTime() * 1000.0;
    const auto whole = std::chrono::milliseconds(static_cast<long long>(_carry));
    // Keeps the fraction for the next frame: 16.7 ms takes off 16 and carries 0.7, so short frames
    // do not make the countdown run slow.
    _carry -= static_cast<double>(whole.count());
    _timeSpan -= whole;
    if (_timeSpan.count() <= 0) {
        Unlock();
        return;
    }
    // Only the hours of the day show: a wait longer than a day (a clock set back) wraps.
    if (Engine::Text* countdown = _countdownText.Get())
        countdown->SetText(UI::TimeSpanFormat::Format(_timeSpan, CountdownFormat));
}

void DailyCollectButton::OnCollect() {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(false);
    // The lock is set before Collect is raised, since a listener may call SetDate from inside the
    // event and its result must not be overwritten.
    _isLocked = true;
    if (Engine::Text* text = _text.Get()) text->SetText("");
    if (Engine::ShineEffect* shiny = _shiny.Get()) shiny->Stop();
    Collect.Raise();
}

} // namespace Vesk::Quillo
