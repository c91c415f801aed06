#pragma once
// What the popup stack and the screens see of a popup: its Closed event, raised when the popup
// asks to be closed.
#include "engine/core/Event.h"

#include <functional>

namespace Vesk::UI {

class IPopupView {
public:
    virtual ~IPopupView() = default;

    virtual Engine::EventToken AddClosed(std::function<void()> handler) = 0;
    virtual void RemoveClosed(Engine::EventToken token) = 0;
};

} // namespace Vesk::UI
