#pragma once
// Marks a canvas as one that takes presses. Canvases take presses without one too; disabling a
// raycaster on a canvas's object keeps that canvas's graphics (drawn as usual) out of hit-testing.
#include "engine/core/Component.h"

namespace Engine {

class GraphicRaycaster : public Component {};

} // namespace Engine
