#pragma once
// Makes the booster of a class for a game mode.
#include <memory>
#include <typeindex>

namespace Vesk::Quillo {

class Booster;
class GameMode;

class BoosterFactory {
public:
    // Throws std::invalid_argument (" must be Booster Type.") for a class of no booster kind.
    static std::unique_ptr<Booster> Create(std::type_index boosterClass, GameMode* mode);
};

} // namespace Vesk::Quillo
