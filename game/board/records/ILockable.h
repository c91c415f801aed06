#pragma once
// A jail or vault tile, or its record, with a door: Locked keeps the tile out of matches and
// damage. Records and items share it so that the door state is copied between them.
namespace Vesk::Quillo {

class ILockable {
public:
    virtual ~ILockable() = default;
    virtual bool Locked() const = 0;
    virtual void SetLocked(bool locked) = 0;
};

} // namespace Vesk::Quillo
