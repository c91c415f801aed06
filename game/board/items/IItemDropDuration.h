#pragma once
// Seconds an item asks the game mode to wait after a drop (no kind asks for one yet). The game mode waits the
// longest wait among the board's items. Kinds that store a wait hand it out once: a read resets it to 0.
namespace Vesk::Quillo {

class IItemDropDuration {
public:
    virtual ~IItemDropDuration() = default;
    virtual float Duration() = 0;
};

// For a class that asks for more than one kind of wait (each contract has its own Duration, and
// C++ gives a class one Duration): it implements DropDuration instead.
class ItemDropDurationSource : public IItemDropDuration {
public:
    float Duration() final { return DropDuration(); }

protected:
    virtual float DropDuration() = 0;
};

} // namespace Vesk::Quillo
