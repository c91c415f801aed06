#pragma once
// Something that can be released on request: components, the service wrappers and their dummies,
// the boosters. Release means "now": callers drop their reference right after.
namespace Vesk {

class IDestructible {
public:
    virtual ~IDestructible() = default;
    virtual void Destruct() = 0;
};

} // namespace Vesk
