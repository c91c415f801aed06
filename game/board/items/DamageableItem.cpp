#include "game/board/items/DamageableItem.h"

namespace Vesk::Quillo {

void DamageableItem::TakeDamage(const DamagingPtr& damaging) {
    if (!damaging) return;
    // Through the virtual accessors, so that a kind's own setter redraws its layers.
    const int32_t before = Health();
    const int32_t after = before - damaging->Damage();
    SetHealth(after <= 0 ? 0 : after);
    if (Health() == before) return;
    OnHealthChanged(this, damaging);
    if (Health() == 0) Destruct();
}

void DamageableItem::OnHealthChanged(Item* sender, const DamagingPtr& damaging) {
    _healthChanged.Raise(sender, damaging);
}

} // namespace Vesk::Quillo
