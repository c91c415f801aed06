#pragma once
// Marks the root of a confetti effect template, so the confetti manager can tell one apart.
#include "framework/BaseBehaviour.h"

namespace Vesk {

class Confetti : public BaseBehaviour {
public:
    Confetti() = default;
};

} // namespace Vesk
