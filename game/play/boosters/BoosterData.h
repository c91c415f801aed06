#pragma once
// The front of the player's booster stock. Every grant and every use passes here; each change is
// saved, raised on BoosterChanged and published as a BoosterUpdatedMessage.
#include "engine/core/Event.h"
#include "game/play/boosters/BoosterPrefsData.h"

#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Vesk::Quillo {

class BoosterData {
public:
    static constexpr std::string_view NotFoundText = "Not found enum. ";

    // Raised with the class and its new count on every change.
    static Engine::Event<std::type_index, int32_t>& BoosterChanged();

    // The stored count; a kind read for the first time is seeded with its starting amount and
    // saved. Throws std::invalid_argument (" must be Booster Type.") for a class of no kind.
    static int32_t GetBoosterCount(std::type_index boosterClass);
    static int32_t GetBoosterCount(BoosterType type);
    template <class T> static int32_t GetBoosterCount() {
        return GetBoosterCount(std::type_index(typeid(T)));
    }

    // Adds count (negative to take); a stored count never goes below 0.
    static void AddBoosterCount(std::type_index boosterClass, int32_t count);
    static void AddBoosterCount(BoosterType type, int32_t count);
    template <class T> static void AddBoosterCount(int32_t count) {
        AddBoosterCount(std::type_index(typeid(T)), count);
    }

    // The kind naming a class; throws std::invalid_argument ("Not found enum. " and the class name).
    static BoosterType GetBoosterType(std::type_index boosterClass);
    // The classes of every kind in the record, in record order.
    static std::vector<std::type_index> GetUsedBoosterTypes();
    // The kind with the least stock, a tie going to the later entry; Shuffle for an empty record.
    static BoosterType GetLeastBoosterType();

    // Lists every booster class for the data room and installs this stock as the one rewards add
    // to. Called once at start (and by tests).
    static void Install();
    // Tests: read the record again on next use and forget the listeners (the world's reset does it too).
    static void ResetForTests();

private:
    static BoosterPrefsData& Record();
    static void Save();
};

} // namespace Vesk::Quillo
