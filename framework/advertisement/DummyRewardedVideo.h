#pragma once
// The fake rewarded video: a full-screen panel counting down from its interval, with a close
// button from the start. Closed carries Rewarded once the countdown has run out, Closed before.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/advertisement/RewardedResult.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Vesk::Advertisement {

class DummyRewardedVideo : public UI::UIBaseBehaviour {
public:
    static constexpr float DefaultInterval = 8;

    // timeText and closeButton are the template's parts; interval is the countdown in seconds.
    DummyRewardedVideo(Engine::Text* timeText, Engine::Button* closeButton, float interval = DefaultInterval);

    Engine::Event<RewardedResult> Closed;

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
