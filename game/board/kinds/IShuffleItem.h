#pragma once
// An item the shuffle booster may move. It moves an item only into the cell of another item of
// the same family (the interfaces deriving from this one).
namespace Vesk::Quillo {

class IShuffleItem {
public:
    virtual ~IShuffleItem() = default;
};

} // namespace Vesk::Quillo
