#pragma once
// Base of every popup. A popup does not close itself: OnClose raises Closed, the popup stack's
// listener (added first, when the stack showed it) destroys it and shows the one below, and the
// caller's own listeners run after that. A popup's template bears exactly its class's short name.
#include "engine/core/Event.h"
#include "framework/ui/popups/IPopupView.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Vesk::UI {

class PopupView : public UIBaseBehaviour, public IPopupView {
public:
    Engine::Event<> Closed;

    Engine::EventToken AddClosed(std::function<void()> handler) override {
        return Closed.Add(std::move(handler));
    }
    void RemoveClosed(Engine::EventToken token) override { Closed.Remove(token); }

    // The popup's request to be closed; raises Closed when anyone listens.
    virtual void OnClose();
};

} // namespace Vesk::UI
