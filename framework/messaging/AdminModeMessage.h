#pragma once
// The admin mode was switched on (Activated) or off.
namespace Vesk::Quillo {

struct AdminModeMessage {
    bool Activated = false;
};

} // namespace Vesk::Quillo
