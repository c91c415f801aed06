#pragma once
// The configuration asset, loaded on first use from the data folder by its class name
// ("GameConfigurationData.json") and kept for the run, and the look-ups over its lists.
//
// A missing or unreadable asset is logged as an error and the code defaults stand in for it, so
// that the game still starts (with no lists); the next use does not try again. Kinds the lists
// name by number (boosters, block kinds, popup rules) are checked at load against KindNumbers: a
// number naming no member is logged with where it stood and dropped (a rate row keeps its place,
// emptied if need be).
#include "game/data/progress/ForwardTypes.h"
#include "game/data/progress/GameConfigurationData.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Vesk::Quillo {

// The authored asset breaks a rule the look-ups rely on (two amounts for one booster, no rates).
class ConfigurationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class GameConfiguration {
public:
    static constexpr std::string_view AssetName = "GameConfigurationData";

    static const GameConfigurationData& Instance();

    // The configured default boosters in list order (turning them into booster classes is the
    // booster room's business); empty when the asset lists none.
    static std::vector<BoosterType> GetDefaultBoosterTypes();
    // The same as booster classes (BoosterClasses), in list order.
    static std::vector<std::type_index> GetDefaultBoosters();
    // A VIP gets the daily amount; else the single entry's amount for the type, 1 without one.
    // The one-argument forms ask the player's purchase record whether the player is VIP.
    static int32_t GetInitialBoosterCount(BoosterType type);
    static int32_t GetExtraBoosterCount(BoosterType type);
    static int32_t GetInitialBoosterCount(BoosterType type, bool isVIP);
    static int32_t GetExtraBoosterCount(BoosterType type, bool isVIP);
    // The same for the kind a booster class stands for; any other class throws
    // std::invalid_argument with its name followed by " must be Booster Type.".
    static int32_t GetExtraBoosterCount(const std::type_info& boosterClass);
    // Entry difficulty when it exists, else entry 0. Throws ConfigurationError without entries.
    static const std::vector<BlockType>& GetDifficultyRate(int32_t difficulty);

    // Tests: use this asset (null forgets it, so the next use loads the file again).
    static void SetInstanceForTests(std::unique_ptr<GameConfigurationData> data);
    static void ResetForTests() { SetInstanceForTests(nullptr); }

private:
    static std::unique_ptr<GameConfigurationData> Load();
};

} // namespace Vesk::Quillo
