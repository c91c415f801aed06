/*
 * Loads the reward table once, drops the rows that cannot pay and turns the rest into rules for
 * LevelPrefsData. Instance fills a static slot on first use and a world reset empties it. Install
 * hands over a function, not a list, so the table is read when that function is called.
 */
#include "game/data/rewards/EndOfLevelRewards.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "framework/io/FileSystem.h"
#include "game/data/progress/LevelPrefsData.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Vesk::Quillo {

namespace {

std::unique_ptr<EndOfLevelRewardsData>& Loaded() {
    static std::unique_ptr<EndOfLevelRewardsData> data;
    static const bool resetHooked = [] {
        Engine::World::AddResetHook([] { Loaded().reset(); });
        return true;
    }();
    (void)resetHooked;
    return data;
}

// Mod is a divisor, so 0 has to be kept out as well as negative numbers; the enum check stops a
// number from the file that names no kind, such as 9.
bool Pays(const EndOfLevelReward& row) {
    return row.Mod >= 1 && row.RewardType != LevelRewardType::None && Engine::IsEnumDefined(row.RewardType);
}

std::unique_ptr<EndOfLevelRewardsData> Load() {
    const std::string fileName = std::string(EndOfLevelRewards::AssetName) + ".json";
    std::string problem;
    if (auto path = Engine::DataPath::Combine(fileName)) {
        try {
            if (auto data = IO::FileSystem::Load<EndOfLevelRewardsData>(path->string())) {
                auto& rows = data->Items();
                // The warnings come before the erase, while i is still the row's place in the
                // file: with rows 0 and 2 bad, the log names 0 and 2.
                for (size_t i = 0; i < rows.size(); ++i)
                    if (!Pays(rows[i]))
                        Engine::Log::Warning(Engine::Format(
                            "{0}: row {1} (RewardType {2}, Mod {3}) can never pay a reward; left out.",
                            fileName, i, static_cast<int32_t>(rows[i].RewardType), rows[i].Mod));
                std::erase_if(rows, [](const EndOfLevelReward& row) { return !Pays(row); });
                return data;
            }
            problem = "the file is empty";
        } catch (const std::exception& error) {
            problem = error.what();
        }
    } else {
        problem = "no data folder";
    }
    Engine::Log::Error(Engine::Format("{0} could not be loaded from {1} ({2}); levels earn no table rewards.",
                                      EndOfLevelRewards::AssetName, fileName, problem));
    // An empty table, not null: Instance dereferences the slot, and a filled slot keeps a failed
    // load from being tried and logged again at each use.
    return std::make_unique<EndOfLevelRewardsData>();
}

} // namespace

const EndOfLevelRewardsData& EndOfLevelRewards::Instance() {
    if (!Loaded()) Loaded() = Load();
    return *Loaded();
}

void EndOfLevelRewards::Install() {
    LevelPrefsData::SetRewardTable([] {
        std::vector<LevelRewardRule> rules;
        for (const EndOfLevelReward& row : Instance().Items())
            rules.push_back({row.Mod, row.RewardType});
        return rules;
    });
}

void EndOfLevelRewards::SetInstanceForTests(std::unique_ptr<EndOfLevelRewardsData> data) {
    Loaded() = std::move(data);
}

} // namespace Vesk::Quillo
