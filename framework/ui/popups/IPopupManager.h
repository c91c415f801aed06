#pragma once
// The popup stack as screens use it. A popup class is named by its full type name (its
// QUILLO_TYPE_NAME); the template loaded is the one bearing the short name.
#include "framework/ui/popups/IPopupView.h"

#include <string_view>
#include <vector>

namespace Vesk::UI {

class PopupView;

class IPopupManager {
public:
    virtual ~IPopupManager() = default;

    virtual PopupView* Show(std::string_view typeName, bool isClosedOutside) = 0;
    virtual void Close() = 0;
    // The stacked popups, top first.
    virtual std::vector<IPopupView*> GetPopups() const = 0;
};

} // namespace Vesk::UI
