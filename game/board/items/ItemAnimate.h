#pragma once
// An item's click animation, on the item's object or one of its children.
#include "framework/BaseBehaviour.h"

namespace Vesk::Quillo {

class ItemAnimate : public BaseBehaviour {
public:
    virtual void Execute() = 0;

protected:
    ItemAnimate() = default;
};

} // namespace Vesk::Quillo
