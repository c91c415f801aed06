#pragma once
// Seconds an item asks the game mode to wait after a fall. The game mode waits the longest
// wait among the board's items. Kinds that store a wait hand it out once: a read resets it to 0.
namespace Vesk::Quillo {

class IItemDownDuration {
public:
    virtual ~IItemDownDuration() = default;
    virtual float Duration() = 0;
};

// For a class that asks for more than one kind of wait (each contract has its own Duration, and
// C++ gives a class one Duration): it implements DownDuration instead.
class ItemDownDurationSource : public IItemDownDuration {
public:
    float Duration() final { return DownDuration(); }

protected:
    virtual float DownDuration() = 0;
};

} // namespace Vesk::Quillo
