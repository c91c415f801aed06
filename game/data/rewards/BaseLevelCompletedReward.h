#pragma once
// A reward a won level or the treasure chest pays: Receive grants it at once and tells how much
// was granted; Get builds the reward's panel from the template named like the panel's class.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <string>

namespace Vesk::Quillo {

class BaseLevelCompletedReward {
public:
    virtual ~BaseLevelCompletedReward() = default;

    // Grants the reward now; the amount granted (screens show it as text).
    virtual int32_t Receive() = 0;

    // The template named exactly like T, made under parent; null when there is no such template.
    template <Engine::HasTypeName T> T* Get(Engine::GameObject* parent) const {
        return Engine::Templates::Instantiate<T>(std::string(Engine::ShortTypeName<T>()), parent);
    }

protected:
    BaseLevelCompletedReward() = default;
};

} // namespace Vesk::Quillo
