#pragma once
// The fake interstitial: a full-screen panel counting down from its interval; only when the
// countdown has run out does the close button appear. Closing raises Closed and removes the panel.
#include "engine/core/Event.h"
#include "framework/advertisement/DummyAdPanel.h"
#include "framework/advertisement/InterstitialResult.h"

namespace Vesk::Advertisement {

class DummyInsterstitial : public DummyAdPanel {
public:
    static constexpr float DefaultInterval = 5;

    DummyInsterstitial(Engine::Text* timeText, Engine::Button* closeButton, float interval = DefaultInterval)
        : DummyAdPanel(timeText, closeButton, interval) {}

    Engine::Event<InterstitialResult> Closed;

protected:
    void OnCreated() override;
    void OnCountdownCompleted() override;
    void CloseButton_Click() override;
};

} // namespace Vesk::Advertisement
