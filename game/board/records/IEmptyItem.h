#pragma once
// A sliding-block cell, or its record, that may stand empty: IsOn says whether it holds the
// block's picture.
namespace Vesk::Quillo {

class IEmptyItem {
public:
    virtual ~IEmptyItem() = default;
    virtual bool IsOn() const = 0;
    virtual void SetIsOn(bool isOn) = 0;
};

} // namespace Vesk::Quillo
