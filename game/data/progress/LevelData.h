#pragma once
// One level's definition, as the level files and the current level's record keep it:
//   {"ID":1,"Goals":[],"Boosters":null,"Rewards":null,"GameModeType":0,"ExplodeType":0,
//    "CollectType":0,"AssetType":-1,"ImageDensity":6,"MandatoryHeight":2,"Difficulty":0,
//    "GridType":9,"Seed":1,"UpdatedNextDatas":null}
// The picture set's index is kept under "AssetType". A stored seed of -1 stands for the level's
// ID, and is written as the ID.
//
// Authored rows ("UpdatedNextDatas", by 0-based step) are kept as the JSON rows they are: a row
// is an array of blocks, a block an array of item records or null. The board room reads them
// into its block records; this room only carries them between files, records and the board.
#include "engine/json/JsonConvert.h"
#include "game/data/goals/Goal.h"
#include "game/data/goals/GoalType.h"
#include "game/data/progress/ForwardTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class StepEndedGoal;

// Rows of blocks by step index; each row a JSON array (see above).
using UpdatedRows = std::map<int32_t, std::vector<Engine::Json>>;

class LevelData {
public:
    static constexpr Quillo::GameModeType DefaultGameMode = static_cast<Quillo::GameModeType>(0);
    static constexpr Quillo::GameModeType TutorialGameMode = static_cast<Quillo::GameModeType>(-1);
    static constexpr Quillo::GridType DefaultGrid = static_cast<Quillo::GridType>(9);  // Grid10x8
    static constexpr Quillo::GridType TutorialGrid = static_cast<Quillo::GridType>(0); // Grid6x6
    static constexpr Quillo::ExplodeType DefaultExplode = static_cast<Quillo::ExplodeType>(0);
    static constexpr Quillo::CollectType DefaultCollect = static_cast<Quillo::CollectType>(0);
    // Every step's row is planned when a level is built, so a step goal beyond this is refused
    // as outside data (it would plan rows without end).
    static constexpr int32_t MaxNumberOfSteps = 10'000;
    // -1 draws from the pictures shown before; 0 or below would draw from no picture.
    static constexpr int32_t ShownImageDensity = -1;

    LevelData() = default;
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;
    LevelData(LevelData&&) = default;
    LevelData& operator=(LevelData&&) = default;

    int32_t ID = 1;
    std::vector<std::shared_ptr<Goal>> Goals;
    // Null: the configured default boosters.
    std::optional<std::vector<BoosterType>> Boosters;
    // Null: rewards follow from the ID.
    std::optional<std::vector<LevelRewardType>> Rewards;
    Quillo::GameModeType GameModeType = DefaultGameMode;
    Quillo::ExplodeType ExplodeType = DefaultExplode;
    Quillo::CollectType CollectType = DefaultCollect;
    int32_t AssetIndex = -1;
    int32_t ImageDensity = 6;
    int32_t MandatoryHeight = 2;
    int32_t Difficulty = 0;
    Quillo::GridType GridType = DefaultGrid;
    std::optional<UpdatedRows> UpdatedNextDatas;

    // The stored seed, or the ID while the stored seed is -1.
    int32_t Seed() const { return _seed == -1 ? ID : _seed; }
    int32_t StoredSeed() const { return _seed; }
    void SetSeed(int32_t value) { _seed = value; }

    // The step goal among the goals (the first), or null.
    std::shared_ptr<StepEndedGoal> FindStepGoal() const;

    // Outside data (level files, stored records) is checked here after reading: goals that read as
    // nothing are dropped, kinds naming no member of their enum are replaced by the defaults (or
    // dropped from lists), and a step goal outside 1 to MaxNumberOfSteps, a picture density that
    // draws nothing or a negative mandatory height take the defaults, each logged as a warning
    // with where the level came from.
    // Whether anything was changed.
    bool Repair(std::string_view where);

    template <class V> void Fields(V& v) {
        v("ID", ID);
        v("Goals", Goals);
        v("Boosters", Boosters);
        v("Rewards", Rewards);
        v("GameModeType", GameModeType);
        v("ExplodeType", ExplodeType);
        v("CollectType", CollectType);
        v("AssetType", AssetIndex);
        v("ImageDensity", ImageDensity);
        v("MandatoryHeight", MandatoryHeight);
        v("Difficulty", Difficulty);
        v("GridType", GridType);
        if constexpr (V::IsWriter) {
            const int32_t seed = Seed();
            v("Seed", seed);
        } else {
            v("Seed", _seed);
        }
        v("UpdatedNextDatas", UpdatedNextDatas);
    }

private:
    int32_t _seed = -1;
};

// Root of a block file: {"Levels": [definitions]}.
struct LevelsData {
    std::vector<std::unique_ptr<LevelData>> Levels;
    template <class V> void Fields(V& v) { v("Levels", Levels); }
};

// One level's authored rows in a companion file.
struct UpdatedLevelData {
    int32_t ID = 0;
    std::optional<UpdatedRows> UpdatedNextDatas;
    template <class V> void Fields(V& v) {
        v("ID", ID);
        v("UpdatedNextDatas", UpdatedNextDatas);
    }
};

// Root of a companion file: {"Levels": [{"ID", "UpdatedNextDatas"}]}.
struct UpdatedLevelDatas {
    std::vector<std::unique_ptr<UpdatedLevelData>> Levels;
    template <class V> void Fields(V& v) { v("Levels", Levels); }
};

} // namespace Vesk::Quillo
