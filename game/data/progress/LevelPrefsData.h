#pragma once
// The current level: its definition, progress and saved board, kept so that a level left half
// played continues where it stood. The tile colour, the admin panel's switch and the special-item
// threshold live only for the run (never stored; a read record starts with the constructor's).
#include "framework/serialization/PrefsData.h"
#include "game/data/progress/ILevel.h"
#include "game/data/progress/LayoutData.h"
#include "game/data/progress/LevelData.h"
#include "game/data/progress/LevelProgressData.h"
#include "game/data/progress/LevelStatus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Vesk::Quillo {

// One row of the authored end-of-level reward table: every ID that Mod divides earns RewardType.
struct LevelRewardRule {
    int32_t Mod = 0;
    LevelRewardType RewardType{};
};

class LevelPrefsData : public Serialization::PrefsData, public ILevel {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.LevelPrefsData")

    static constexpr int32_t MaxDerivedRewards = 5;
    // More tiles than any level can hold; a stored count beyond it is not the player's.
    static constexpr int32_t MaxCollectedItemCount = 10'000'000;

    LevelPrefsData() = default;
    LevelPrefsData(const LevelPrefsData&) = delete;
    LevelPrefsData& operator=(const LevelPrefsData&) = delete;

    // Never null once the record was reset or read through PlayerData.
    LevelData* Data() const { return _data.get(); }
    void SetData(std::unique_ptr<LevelData> data) { _data = std::move(data); }

    int32_t CollectedItemCount() const override { return _collectedItemCount; }
    void SetCollectedItemCount(int32_t value) { _collectedItemCount = value; }
    int32_t Step() const { return _step; }
    void SetStep(int32_t value) { _step = value; }
    float ElapsedTime() const { return _elapsedTime; }
    void SetElapsedTime(float value) { _elapsedTime = value; }
    LevelStatus Status() const { return _status; }
    void SetStatus(LevelStatus value) { _status = value; }
    const LevelProgressData& LevelProgress() const override { return _levelProgress; }
    LevelProgressData& LevelProgress() { return _levelProgress; }
    const LayoutData& Layout() const { return _layout; }
    LayoutData& Layout() { return _layout; }

    const std::string& TileColor() const { return _tileColor; }
    void SetTileColor(std::string value) { _tileColor = std::move(value); }
    bool GreenBox() const { return _greenBox; }
    void SetGreenBox(bool value) { _greenBox = value; }
    int32_t NumberOfMatchesForBooster() const { return _numberOfMatchesForBooster; }
    void SetNumberOfMatchesForBooster(int32_t value) { _numberOfMatchesForBooster = value; }

    int32_t NumberOf() const override { return _data ? _data->ID : 0; }
    // The definition's rewards, or the first five the reward table gives the ID.
    std::vector<LevelRewardType> Rewards() const override;
    // The boosters offered: the definition's, or the configured defaults when it lists none.
    std::vector<BoosterType> GetBoosterTypes() const;
    // The same as booster classes (BoosterClasses).
    std::vector<std::type_index> GetBoosters() const;

    // The rewards room installs the authored end-of-level table here (none until then).
    using RewardTable = std::function<std::vector<LevelRewardRule>()>;
    static void SetRewardTable(RewardTable table);
    static std::vector<LevelRewardType> RewardsFor(int32_t id, const std::vector<LevelRewardRule>& table);

    // A stored record is outside data: a missing definition or a level ID outside the level IDs
    // starts a fresh record, a status naming no member becomes None, the definition is checked
    // as level files are, and progress counts out of range (negative, beyond the step bound)
    // restart the same level with the same picture set. Each change is logged; whether anything
    // changed.
    bool Repair();

    template <class V> void Fields(V& v) {
        v("Data", _data);
        v("CollectedItemCount", _collectedItemCount);
        v("Step", _step);
        v("ElapsedTime", _elapsedTime);
        v("Status", _status);
        v("LevelProgress", _levelProgress);
        v("Layout", _layout);
    }

protected:
    void OnReset() override;

private:
    // The name of the first progress count out of range, or null.
    const char* BadProgress() const;

    std::unique_ptr<LevelData> _data;
    int32_t _collectedItemCount = 0;
    int32_t _step = 0;
    float _elapsedTime = 0;
    LevelStatus _status = LevelStatus::None;
    LevelProgressData _levelProgress;
    LayoutData _layout;
    std::string _tileColor = "#A8CFEB";
    bool _greenBox = false;
    int32_t _numberOfMatchesForBooster = 3;
};

} // namespace Vesk::Quillo
