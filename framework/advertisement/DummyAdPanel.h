#pragma once
// What the fake full-screen ads share: a panel that counts down from its interval on the frame
// clock, writes the time left on its text every frame and closes through its close button. The
// interstitial and the rewarded video differ only in when their close button shows and in the
// outcome a close reports.
#include "engine/core/Ref.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Vesk::Advertisement {

class DummyAdPanel : public UI::UIBaseBehaviour {
protected:
    // timeText and closeButton are the template's parts; interval is the countdown in seconds.
    DummyAdPanel(Engine::Text* timeText, Engine::Button* closeButton, float interval);

    void OnCreated() override;
    void OnFrame() override;

    // Seconds left; 0 once the countdown has run out (a hair below 0 on its last step).
    float TimeLeft() const { return _time; }
    Engine::Button* CloseButton() const;

    // Once, in the frame the countdown settles at 0.
    virtual void OnCountdownCompleted() {}
    // Reports the outcome and removes the panel.
    virtual void CloseButton_Click() = 0;

private:
    void WriteTime();

    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Button> _closeButton;
    float _interval;
    float _time = 0;
    bool _isCompleted = false;
};

} // namespace Vesk::Advertisement
