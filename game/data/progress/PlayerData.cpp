/*
 * Holds the player's records in one lazily filled static set and carries out the moves between
 * levels on the level record. Every access goes through Level() or its siblings, which read a
 * record on first use. The moves change the ID or definition, reset progress where needed and end
 * in SaveLevel. Resets go through Reset, so that the tutorial definition is put back whenever its
 * ID is current.
 */
#include "game/data/progress/PlayerData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/serialization/JsonPrefs.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/progress/LevelManager.h"

#include <algorithm>
#include <exception>

namespace Vesk::Quillo {

namespace {

using Serialization::JsonPrefs;

// An empty pointer means the record has not been read yet.
struct Records {
    std::unique_ptr<LevelPrefsData> Level;
    std::unique_ptr<SettingsPrefsData> Settings;
    std::unique_ptr<PurchasePrefsData> Purchase;
    std::unique_ptr<GamePrefsData> Game;
};

// The flag lies outside Records, so ResetForTests, which replaces the records, does not cause the
// hook to be added a second time.
Records& State() {
    static Records records;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::World::AddResetHook([] { PlayerData::ResetForTests(); });
    }
    return records;
}

template <class T> T& Cached(std::unique_ptr<T>& slot) {
    if (!slot) slot = JsonPrefs::Read<T>();
    return *slot;
}

constexpr int32_t TutorialImageDensity = 8;
constexpr int32_t TutorialMandatoryHeight = 3;
constexpr int32_t TutorialSeed = 8;
constexpr int32_t TutorialSteps = 8;

} // namespace

// Later calls return the cached record at once; only the first read inspects it.
LevelPrefsData& PlayerData::Level() {
    Records& records = State();
    if (records.Level) return *records.Level;
    // The slot is filled before the inspection because NextLevel, ResetLevel and LoadTutorialLevel
    // call Level() themselves. With the slot still empty they would read and inspect again without
    // end.
    records.Level = JsonPrefs::Read<LevelPrefsData>();
    LevelPrefsData& level = *records.Level;
    // Repair comes first, since the steps below depend on the status and dereference the
    // definition.
    if (level.Repair()) JsonPrefs::Save(level);
    switch (level.Status()) {
    case LevelStatus::Succeed:
        NextLevel();
        break;
    case LevelStatus::Failed:
        ResetLevel();
        break;
    case LevelStatus::None:
        break;
    }
    if (level.Data()->ID == TutorialLevelID) LoadTutorialLevel();
    return level;
}

SettingsPrefsData& PlayerData::SettingsData() {
    return Cached(State().Settings);
}

PurchasePrefsData& PlayerData::Purchase() {
    return Cached(State().Purchase);
}

GamePrefsData& PlayerData::GameData() {
    return Cached(State().Game);
}

bool PlayerData::IsTutorial() {
    return Level().Data()->ID == TutorialLevelID;
}

void PlayerData::NextLevel() {
    // During the first read's inspection Level() already gives the record being inspected.
    LevelPrefsData& level = Level();
    if (level.Data()->ID < LevelManager::MaxLevelID)
        level.Data()->ID += 1;
    else
        Engine::Log::Warning(
            Engine::Format("Level {0} is the last level ID there is; it is played again.", level.Data()->ID));
    // The new ID is set before the reset, as Reset looks at the ID to decide on the tutorial
    // definition.
    Reset(level);
    SaveLevel();
}

void PlayerData::ResetLevel() {
    ResetKeepingAsset(Level());
    SaveLevel();
}

// The picture set index is taken before the reset and put back after it; -1 stands in when there
// is no definition to take it from.
void PlayerData::ResetKeepingAsset(LevelPrefsData& level) {
    const int32_t assetIndex = level.Data() ? level.Data()->AssetIndex : -1;
    Reset(level);
    level.Data()->AssetIndex = assetIndex;
}

void PlayerData::Reset(LevelPrefsData& level) {
    level.Reset();
    if (level.Data()->ID == TutorialLevelID) LoadTutorialLevel();
}

void PlayerData::LoadLevel(int32_t id) {
    if (!LevelManager::IsLevelID(id)) {
        Engine::Log::Warning(Engine::Format("Level {0} is no level ID (0 to {1}); the current level is kept.",
                                            id, LevelManager::MaxLevelID));
        return;
    }
    // On a first read Level() may itself move on to the next ID, so it must run before the
    // requested ID is written.
    LevelPrefsData& level = Level();
    level.Data()->ID = id;
    Reset(level);
    SaveLevel();
}

// A null definition is ignored. The new one is put in without passing through Reset, which is why
// the progress stays.
void PlayerData::CreateLevel(std::unique_ptr<LevelData> data) {
    if (!data) return;
    if (!LevelManager::IsLevelID(data->ID)) {
        Engine::Log::Warning(
            Engine::Format("A definition for level {0} is no level ID (0 to {1}); the current level is kept.",
                           data->ID, LevelManager::MaxLevelID));
        return;
    }
    LevelPrefsData& level = Level();
    level.SetData(std::move(data));
    SaveLevel();
}

void PlayerData::SaveLevel() {
    LevelPrefsData& level = Level();
    try {
        JsonPrefs::Save(level);
        return;
    } catch (const std::exception& error) {
        Engine::Log::Error(Engine::Format(
            "The level record could not be written ({0}); the level starts again.", error.what()));
    }
    // Reached only when saving threw. The reset drops the content that could not be written, and
    // the second save stores the fresh level.
    ResetKeepingAsset(level);
    JsonPrefs::Save(level);
}

// A Max of 0 means not filled yet. Without a step goal it stays 0, and the next call looks again.
void PlayerData::UpdateLevelProgress() {
    LevelPrefsData& level = Level();
    if (level.LevelProgress().Max != 0) return;
    if (auto goal = level.Data()->FindStepGoal()) level.LevelProgress().Max = goal->NumberOfSteps;
}

// Empty cells add nothing to a row, so a block's place in the array is not its column. An empty
// row is still added, which keeps the row index equal to y.
void PlayerData::UpdateLevelCreatorData(const ICreator& creator) {
    std::vector<Engine::Json>& rows = Level().Layout().Items;
    rows.clear();
    const int32_t columns = creator.Column();
    for (int32_t y = 0; y < creator.Row(); ++y) {
        Engine::Json row = Engine::Json::array();
        for (int32_t x = 0; x < columns; ++x) {
            std::vector<CreatorRecord> items = creator.GetBlockRecords(x, y);
            if (items.empty()) continue;
            // The stable sort keeps records of the same column in the order the creator gave them.
            std::stable_sort(items.begin(), items.end(), [](const CreatorRecord& a, const CreatorRecord& b) {
                return a.Cell.x < b.Cell.x;
            });
            Engine::Json block = Engine::Json::array();
            for (const CreatorRecord& item : items) {
                // A block covering columns 2 to 4 is met at x = 2; x then becomes 4 and the loop
                // goes on at 5. Null data is left out, yet its cell still counts for the jump.
                if (!item.Data.is_null()) block.push_back(item.Data);
                // The block's other cells are not visited again.
                if (item.Cell.y == y) x = std::max(x, item.Cell.x);
            }
            if (!block.empty()) row.push_back(std::move(block));
        }
        rows.push_back(std::move(row));
    }
}

// Overwrites the definition in memory only; saving is left to the caller. Level() must already
// have its slot filled when it calls this.
void PlayerData::LoadTutorialLevel() {
    LevelPrefsData& level = Level();
    LevelData& data = *level.Data();
    data.GameModeType = LevelData::TutorialGameMode;
    data.CollectType = LevelData::DefaultCollect;
    data.ExplodeType = LevelData::DefaultExplode;
    data.ImageDensity = TutorialImageDensity;
    data.MandatoryHeight = TutorialMandatoryHeight;
    data.Difficulty = 0;
    data.SetSeed(TutorialSeed);
    data.Goals.clear();
    auto goal = std::make_shared<StepEndedGoal>();
    goal->NumberOfSteps = TutorialSteps;
    data.Goals.push_back(goal);
    data.GridType = LevelData::TutorialGrid;
    data.Boosters = std::vector<BoosterType>{};
    data.Rewards.reset();
    // The progress bar follows the tutorial's own goal, not the one the definition was read with.
    level.LevelProgress().Max = TutorialSteps;
}

// Destroys the records, so references handed out earlier by Level() and the others must not be
// used afterwards.
void PlayerData::ResetForTests() {
    State() = Records();
}

} // namespace Vesk::Quillo
