#pragma once
// One hit on a damageable item. Hits are stateless and tagged by their class: every kind decides
// by the cause's class whether it takes the hit (a picture tile ignores its neighbour's removal,
// stone yields only to special items, ...).
#include <cstdint>
#include <memory>

namespace Vesk::Quillo {

class IDamaging {
public:
    virtual ~IDamaging() = default;
    virtual int32_t Damage() const = 0;
};

// Causes are handed around shared: a rainbow keeps the one that set it off and passes it on.
using DamagingPtr = std::shared_ptr<const IDamaging>;

// Whether a cause is of the given class; false for no cause.
template <class TCause> bool IsCause(const DamagingPtr& damaging) {
    return dynamic_cast<const TCause*>(damaging.get()) != nullptr;
}

} // namespace Vesk::Quillo
