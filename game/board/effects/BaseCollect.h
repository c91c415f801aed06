#pragma once
// A collectable: what a dying tile sends flying to the score counter, worth Amount when it
// arrives. The kinds are its look; the collect manager moves them.
#include "engine/core/TypeName.h"
#include "framework/BaseBehaviour.h"

#include <cstdint>

namespace Vesk::Quillo {

class BaseCollect : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.BaseCollect")

    int32_t Amount = 1;

protected:
    BaseCollect() = default;
};

} // namespace Vesk::Quillo
