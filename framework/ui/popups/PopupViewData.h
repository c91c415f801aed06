#pragma once
// One entry of the popup stack: the popup and whether a tap on the glass closes it while it is on
// top. Both are fixed when the popup is shown.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/popups/PopupView.h"

namespace Vesk::UI {

class PopupViewData {
public:
    PopupViewData(PopupView* view, bool isClosedOutside, Engine::EventToken closeToken)
        : _view(view), _isClosedOutside(isClosedOutside), _closeToken(closeToken) {}

    // Nothing once the popup's object is gone.
    PopupView* View() const { return _view.Get(); }
    bool IsClosedOutside() const { return _isClosedOutside; }
    // The stack's own listener on the popup's Closed.
    Engine::EventToken CloseToken() const { return _closeToken; }

private:
    Engine::Ref<PopupView> _view;
    bool _isClosedOutside;
    Engine::EventToken _closeToken;
};

} // namespace Vesk::UI
