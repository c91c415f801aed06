#pragma once
// A button of the booster bar: its press, the stock it shows and the booster class it stands for.
#include "engine/core/Event.h"

#include <cstdint>
#include <typeindex>

namespace Vesk::Quillo {

class IBoosterButton {
public:
    virtual ~IBoosterButton() = default;

    // Raised with the button when the player presses it.
    virtual Engine::Event<IBoosterButton*>& Click() = 0;
    virtual int32_t Count() const = 0;
    virtual void SetCount(int32_t count) = 0;
    virtual std::type_index GetBoosterType() const = 0;
};

} // namespace Vesk::Quillo
