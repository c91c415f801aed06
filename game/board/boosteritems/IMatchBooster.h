#pragma once
// A special item that is set off by joining a match (the rainbow).
namespace Vesk::Quillo {

class IMatchBooster {
public:
    virtual ~IMatchBooster() = default;
};

} // namespace Vesk::Quillo
