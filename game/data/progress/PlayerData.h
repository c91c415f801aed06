#pragma once
// The player's records, each read once on first use and kept for the run, and the moves between
// levels. The level record is inspected on its first read: a level left succeeded moves on to the
// next ID, one left failed is replayed with the same picture set, and the tutorial level (ID 0)
// gets its fixed definition whatever the files say, after the first read and after every move that
// lands on it.
#include "game/data/progress/GamePrefsData.h"
#include "game/data/progress/ICreator.h"
#include "game/data/progress/LevelPrefsData.h"
#include "game/data/progress/PurchasePrefsData.h"
#include "game/data/progress/SettingsPrefsData.h"

#include <cstdint>
#include <memory>

namespace Vesk::Quillo {

class PlayerData {
public:
    static constexpr int32_t TutorialLevelID = 0;

    static LevelPrefsData& Level();
    static SettingsPrefsData& SettingsData();
    static PurchasePrefsData& Purchase();
    static GamePrefsData& GameData();

    static bool IsTutorial();

    // On to the next ID with fresh progress, saved.
    static void NextLevel();
    // The same level again from the start, with the same picture set, saved.
    static void ResetLevel();
    // Level id from the start, saved. An id outside the level IDs (LevelManager::IsLevelID) is
    // logged and changes nothing.
    static void LoadLevel(int32_t id);
    // data becomes the current definition (the progress is left as it is), saved.
    static void CreateLevel(std::unique_ptr<LevelData> data);
    // Never fails: when the record cannot be written as JSON it is logged, reset as ResetLevel does
    // and saved all the same. A store that fails is logged by the store.
    static void SaveLevel();
    // Fills the progress bar's Max from the step goal while it is 0.
    static void UpdateLevelProgress();
    // Writes the board in play into the saved board: one row per board row from the top, each
    // with the row's blocks left to right, every block the records of its items left to right.
    // Not saved here; the level is saved next.
    static void UpdateLevelCreatorData(const ICreator& creator);

    // Tests: forget every record so the next use reads the store again.
    static void ResetForTests();

private:
    static void LoadTutorialLevel();
    static void ResetKeepingAsset(LevelPrefsData& level);
    // Every reset that lands on the tutorial level gives it its fixed definition again.
    static void Reset(LevelPrefsData& level);
};

} // namespace Vesk::Quillo
