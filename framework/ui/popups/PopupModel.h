#pragma once
// The authored settings of the popup stack: the colour of the glass that dims the screen under
// every popup. A new model dims with black at 30 %.
#include "engine/core/Math.h"

namespace Vesk::UI {

class PopupModel {
public:
    static constexpr Engine::Color DefaultGlassColor = Engine::Color(0, 0, 0, 0.3f);

    Engine::Color GlassColor = DefaultGlassColor;
};

} // namespace Vesk::UI
