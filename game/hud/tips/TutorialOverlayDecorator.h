#pragma once
// A tip kind's own overlay: a thin wrapper around the common bubble inside its template, which
// forwards to the bubble and takes it along when it goes.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/BaseBehaviour.h"
#include "game/hud/tips/ITutorialOverlay.h"
#include "game/hud/tips/TutorialOverlay.h"

namespace Vesk::Quillo {

class TutorialOverlayDecorator : public BaseBehaviour, public ITutorialOverlay {
public:
    Engine::Event<>& Click() override { return _click; }
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetPivotX(Engine::Vector3 position) override;
    void UpdateView(Engine::Vector3 position) override;

    TutorialOverlay* Inner() const { return _tutorialOverlay.Get(); }

protected:
    explicit TutorialOverlayDecorator(TutorialOverlay* overlay) : _tutorialOverlay(overlay) {}

    void OnCreated() override;
    void OnTeardown() override;

private:
    Engine::Event<> _click;
    Engine::Ref<TutorialOverlay> _tutorialOverlay;
    Engine::EventToken _clickToken = 0;
};

} // namespace Vesk::Quillo
