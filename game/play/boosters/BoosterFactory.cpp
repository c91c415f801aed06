/*
 * Finds the table entry of the class and calls the maker stored in it, so a new booster kind needs
 * no change here. The game mode is handed on unchecked, null included.
 */
#include "game/play/boosters/BoosterFactory.h"

#include "game/data/progress/BoosterClasses.h"
#include "game/play/boosters/BoosterType.h"

#include <stdexcept>

namespace Vesk::Quillo {

std::unique_ptr<Booster> BoosterFactory::Create(std::type_index boosterClass, GameMode* mode) {
    for (const auto& entry : Engine::EnumTableOf<BoosterType>())
        if (std::type_index(*entry.Info.Type) == boosterClass) return entry.Info.Create(mode);
    throw std::invalid_argument(BoosterClasses::ClassName(boosterClass) +
                                std::string(BoosterClasses::MustBeBoosterTypeText));
}

} // namespace Vesk::Quillo
