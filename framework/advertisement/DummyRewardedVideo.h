#pragma once
// The fake rewarded video: a full-screen panel counting down from its interval, with a close
// button from the start. Closed carries Rewarded once the countdown has run out, Closed before.
#include "engine/core/Event.h"
#include "framework/advertisement/DummyAdPanel.h"
#include "framework/advertisement/RewardedResult.h"

namespace Vesk::Advertisement {

class DummyRewardedVideo : public DummyAdPanel {
public:
    static constexpr float DefaultInterval = 8;

    DummyRewardedVideo(Engine::Text* timeText, Engine::Button* closeButton, float interval = DefaultInterval)
        : DummyAdPanel(timeText, closeButton, interval) {}

    Engine::Event<RewardedResult> Closed;

protected:
    void CloseButton_Click() override;
};

} // namespace Vesk::Advertisement
