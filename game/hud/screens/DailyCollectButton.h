#pragma once
// The VIP's daily-gift button: locked with a countdown of the time left until a day has passed
// since the last gift, unlocked (shining, "Collect") once it has or when the gift date is the
// subscription date (a fresh purchase). A press locks it and raises Collect.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/draw/ShineEffect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"
#include "game/data/progress/Date.h"

#include <chrono>
#include <memory>
#include <string_view>

namespace Vesk::Quillo {

class DailyCollectButton : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.DailyCollectButton")
    static constexpr std::string_view CountdownFormat = "hh\\:mm\\:ss";

    DailyCollectButton(Engine::Text* text, Engine::Text* countdownText);

    Engine::Event<> Collect;

    // Nothing while the button's own object is inactive.
    void SetDate(const std::shared_ptr<Date>& dailyDate, const std::shared_ptr<Date>& subscriptionDate);
    void Unlock();
    bool IsLocked() const { return _isLocked; }
    std::chrono::milliseconds TimeLeft() const { return _timeSpan; }
    Engine::Button* Button() const { return _button.Get(); }
    Engine::Text* Text() const { return _text.Get(); }
    Engine::Text* CountdownText() const { return _countdownText.Get(); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnTeardown() override;
    virtual void OnCollect();

private:
    void Lock();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Text> _countdownText;
    Engine::Ref<Engine::ShineEffect> _shiny;
    std::chrono::milliseconds _timeSpan{0};
    double _carry = 0; // frame time not yet a whole millisecond
    bool _isLocked = false;
    Engine::EventToken _clickToken = 0;
};

} // namespace Vesk::Quillo
