#pragma once
// The fake interstitial: a full-screen panel counting down from its interval; only when the
// countdown has run out does the close button appear. Closing raises Closed and removes the panel.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/advertisement/InterstitialResult.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Vesk::Advertisement {

class DummyInsterstitial : public UI::UIBaseBehaviour {
public:
    static constexpr float DefaultInterval = 5;

    // timeText and closeButton are the template's parts; interval is the countdown in seconds.
    DummyInsterstitial(Engine::Text* timeText, Engine::Button* closeButton, float interval = DefaultInterval);

    Engine::Event<InterstitialResult> Closed;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void CloseButton_Click();
    void WriteTime();

    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Button> _closeButton;
    float _interval;
    float _time = 0;
    bool _isCompleted = false;
};

} // namespace Vesk::Advertisement
