#pragma once
// An item with health. A hit lowers it by the cause's damage (never below 0); a change is
// announced, and at 0 the item destructs. Kinds refuse causes by overriding TakeDamage.
#include "game/board/items/IDamageable.h"
#include "game/board/items/Item.h"

namespace Vesk::Quillo {

class DamageableItem : public Item, public IDamageable {
public:
    HealthChangedEvent& HealthChanged() override { return _healthChanged; }
    int32_t Health() const override { return _health; }
    void SetHealth(int32_t health) override { _health = health; }
    void TakeDamage(const DamagingPtr& damaging) override;

protected:
    DamageableItem() = default;
    // Raises HealthChanged; kinds that override it call it first.
    virtual void OnHealthChanged(Item* sender, const DamagingPtr& damaging);

private:
    HealthChangedEvent _healthChanged;
    int32_t _health = 1;
};

} // namespace Vesk::Quillo
