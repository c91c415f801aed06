#pragma once
// Clips everything beneath its object to the object's rectangle, for drawing (the renderer's
// clip rectangle) and for presses alike: a scroll view's viewport carries one.
#include "engine/core/Component.h"

namespace Engine {

class RectMask : public Component {};

} // namespace Engine
