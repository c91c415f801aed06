#pragma once
// A popup with an optional close button that pops in from 80 % of its size: at creation it is set
// to 0.8 at once and, when its object carries a scale tweener, told to grow to full size with the
// tweener's authored timing; without one it stays at 0.8. Its close button asks the popup stack to
// close it (OnClose). Subclasses that add creation steps call OnCreated first, and call
// OnTeardown last when they add their own.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/popups/PopupView.h"

namespace Vesk::Quillo {

class ClosedPopupView : public UI::PopupView {
public:
    static constexpr float OpeningScale = 0.8f;

    Engine::Button* CloseButton() const { return _closeButton.Get(); }

protected:
    // The template's close button, or none.
    explicit ClosedPopupView(Engine::Button* closeButton = nullptr)
        : _closeButton(Engine::Ref<Engine::Button>(closeButton)) {}

    void OnCreated() override;
    void OnTeardown() override;

private:
    Engine::Ref<Engine::Button> _closeButton;
    Engine::EventToken _closeToken = 0;
};

} // namespace Vesk::Quillo
