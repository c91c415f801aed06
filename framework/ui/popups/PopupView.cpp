#include "framework/ui/popups/PopupView.h"

namespace Vesk::UI {

void PopupView::OnClose() {
    if (Closed.HasListeners()) Closed.Raise();
}

} // namespace Vesk::UI
