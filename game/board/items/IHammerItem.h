#pragma once
// An item the hammer booster may hit.
namespace Vesk::Quillo {

class IHammerItem {
public:
    virtual ~IHammerItem() = default;
};

} // namespace Vesk::Quillo
