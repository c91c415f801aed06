#pragma once
// Identities that match nothing: picture indexes are 0 or more, so each negative value handed out
// here is unique for the run and never equal to a picture or to another such value.
#include <cstdint>

namespace Vesk::Quillo {

class RandomNegativeInt {
public:
    // -2, -3, ... in the order of the calls.
    static int32_t Get();

    // Back to the start-up state; for tests only, the game never resets the counter.
    static void ResetForTests();

private:
    static int32_t _currentValue;
};

} // namespace Vesk::Quillo
