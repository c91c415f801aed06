#pragma once
// An item with health: 0 means destroyed. Every change of health is announced with its cause.
#include "engine/core/Event.h"
#include "game/board/items/IDamaging.h"

#include <cstdint>

namespace Vesk::Quillo {

class Item;

class IDamageable {
public:
    using HealthChangedEvent = Engine::Event<Item*, const DamagingPtr&>;

    virtual ~IDamageable() = default;
    // Raised with the item and the cause after its health has changed.
    virtual HealthChangedEvent& HealthChanged() = 0;
    virtual int32_t Health() const = 0;
    virtual void SetHealth(int32_t health) = 0;
    virtual void TakeDamage(const DamagingPtr& damaging) = 0;
};

} // namespace Vesk::Quillo
