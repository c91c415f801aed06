/*
 * Keeps one configuration object in a static slot and answers look-ups from it. The first call to
 * Instance registers a reset hook, loads the asset, runs KindCheck over its lists and stores the
 * result; later calls return the stored object. The booster and difficulty look-ups go through
 * Instance, so any of them may trigger that load. References handed out point into the stored
 * object and end when the reset hook or SetInstanceForTests replaces it.
 */
#include "game/data/progress/GameConfiguration.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "framework/io/FileSystem.h"
#include "game/data/progress/BoosterClasses.h"
#include "game/data/progress/KindNumbers.h"
#include "game/data/progress/PlayerData.h"

#include <exception>
#include <string>

namespace Vesk::Quillo {

namespace {

std::unique_ptr<GameConfigurationData>& Loaded() {
    static std::unique_ptr<GameConfigurationData> data;
    return data;
}

// The flag outlives a reset, so loading again after one does not add a second hook.
void RegisterReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::World::AddResetHook([] { Loaded().reset(); });
}

// The scan goes on after a match so that a second row for the same booster is noticed. Only the
// type asked for is tested, so a duplicate shows at its look-up and not at load. With rows {2: 5}
// and {3: 0}, type 2 gives 5, type 3 gives 0 and type 4, having no row, gives 1.
int32_t BoosterCount(const std::optional<std::vector<BoosterAmount>>& amounts, std::string_view listName,
                     BoosterType type) {
    const BoosterAmount* found = nullptr;
    if (amounts) {
        for (const BoosterAmount& amount : *amounts) {
            if (amount.BoosterType != type) continue;
            if (found)
                throw ConfigurationError(
                    Engine::Format("GameConfigurationData lists booster {0} twice in {1}.",
                                   static_cast<int32_t>(type), listName));
            found = &amount;
        }
    }
    return found ? found->Amount : 1;
}

// Kinds the asset names by number are checked once, at load: a number naming no member would
// fail far from here (the planner's "BlockType not found." at the first level start), so it is
// logged with where it stood and dropped.
class KindCheck {
public:
    // Keeps only a view, so the source text must outlive the check; Load passes its own local
    // string.
    explicit KindCheck(std::string_view source) : _source(source) {}

    // True means the row is to be dropped. BoosterType runs from 0 to 4, so 4 passes silently
    // while 5 is logged and reported.
    template <class E> bool Unknown(E value, const std::string& where) const {
        if (IsKnownKind(value)) return false;
        Engine::Log::Warning(Engine::Format("{0}: {1}: {2} names no {3}; dropped.", _source, where,
                                            KindNumber(value), KindNumbers<E>::Range.Name));
        return true;
    }

    // Drops the rows of list for which unknown(row, where) says so; where is "<name>[<index>]".
    template <class T, class Unknown>
    void Filter(std::vector<T>& list, std::string_view name, Unknown unknown) const {
        std::vector<T> kept;
        // The index is the row's place in the authored list, even after earlier rows were dropped,
        // so the log points at the right entry.
        for (size_t i = 0; i < list.size(); ++i)
            if (!unknown(list[i], Engine::Format("{0}[{1}]", name, i))) kept.push_back(std::move(list[i]));
        list = std::move(kept);
    }
    // An absent list stays absent; a list that loses all its rows stays present but empty.
    template <class T, class Unknown>
    void Filter(std::optional<std::vector<T>>& list, std::string_view name, Unknown unknown) const {
        if (list) Filter(*list, name, unknown);
    }

    // The getters give const references, so each list is copied, filtered and put back through its
    // setter. BundleHeaders holds no kinds and is left alone.
    void Check(GameConfigurationData& data) const {
        auto kind = [this](auto value, const std::string& where) { return Unknown(value, where); };
        auto boosters = data.DefaultBoosters();
        Filter(boosters, "DefaultBoosters", kind);
        data.SetDefaultBoosters(std::move(boosters));

        auto amountRow = [this](const BoosterAmount& row, const std::string& where) {
            return Unknown(row.BoosterType, where + ".BoosterType");
        };
        auto initial = data.InitialBoosterAmounts();
        Filter(initial, "InitialBoosterAmounts", amountRow);
        data.SetInitialBoosterAmounts(std::move(initial));
        auto extra = data.BoosterAmountAfterRewardedAd();
        Filter(extra, "BoosterAmountAfterRewardedAd", amountRow);
        data.SetBoosterAmountAfterRewardedAd(std::move(extra));

        // A rate row stays even when emptied: its place in the list is its difficulty.
        auto rates = data.DifficultyRateOfLevel();
        // Only the kinds inside a row are filtered. A bad one is logged as, for example,
        // DifficultyRateOfLevel[1].Rate[3].
        if (rates)
            for (size_t i = 0; i < rates->size(); ++i)
                Filter((*rates)[i].Rate, Engine::Format("DifficultyRateOfLevel[{0}].Rate", i), kind);
        data.SetDifficultyRateOfLevel(std::move(rates));

        auto popups = data.EndOfLevelPopups();
        Filter(popups, "EndOfLevelPopups", [this](const EndOfLevelPopup& row, const std::string& where) {
            return Unknown(row.Type, where + ".Type");
        });
        data.SetEndOfLevelPopups(std::move(popups));
    }

private:
    std::string_view _source;
};

} // namespace

const GameConfigurationData& GameConfiguration::Instance() {
    if (!Loaded()) {
        RegisterReset();
        Loaded() = Load();
    }
    return *Loaded();
}

// Never returns null: each failure sets problem and falls through to the error log and a default
// object. Instance stores that object like a loaded one.
std::unique_ptr<GameConfigurationData> GameConfiguration::Load() {
    const std::string fileName = std::string(AssetName) + ".json";
    std::string problem;
    std::string where = fileName;
    if (auto path = Engine::DataPath::Combine(fileName)) {
        where = path->string();
        try {
            if (auto data = IO::FileSystem::Load<GameConfigurationData>(path->string())) {
                // Runs inside the try, so a standard exception thrown while checking also leads to
                // the defaults.
                KindCheck(where).Check(*data);
                return data;
            }
            problem = "the file holds no configuration";
        } catch (const std::exception& error) {
            problem = error.what();
        }
    } else {
        problem = "no data folder";
    }
    Engine::Log::Error(Engine::Format("{0} could not be loaded from {1} ({2}); using the code defaults.",
                                      AssetName, where, problem));
    return std::make_unique<GameConfigurationData>();
}

std::vector<BoosterType> GameConfiguration::GetDefaultBoosterTypes() {
    const auto& boosters = Instance().DefaultBoosters();
    return boosters ? *boosters : std::vector<BoosterType>{};
}

// Kinds map to classes one for one, so a booster listed twice appears twice.
std::vector<std::type_index> GameConfiguration::GetDefaultBoosters() {
    std::vector<std::type_index> classes;
    for (BoosterType type : GetDefaultBoosterTypes())
        classes.push_back(BoosterClasses::ClassOf(type));
    return classes;
}

int32_t GameConfiguration::GetInitialBoosterCount(BoosterType type) {
    return GetInitialBoosterCount(type, PlayerData::Purchase().IsVIP());
}

int32_t GameConfiguration::GetExtraBoosterCount(BoosterType type) {
    return GetExtraBoosterCount(type, PlayerData::Purchase().IsVIP());
}

int32_t GameConfiguration::GetInitialBoosterCount(BoosterType type, bool isVIP) {
    const GameConfigurationData& data = Instance();
    // Decided before the list is read, so for a VIP neither a missing row nor a duplicate one
    // matters.
    if (isVIP) return data.DailyBoosterAmount();
    return BoosterCount(data.InitialBoosterAmounts(), "InitialBoosterAmounts", type);
}

int32_t GameConfiguration::GetExtraBoosterCount(BoosterType type, bool isVIP) {
    const GameConfigurationData& data = Instance();
    if (isVIP) return data.DailyBoosterAmount();
    return BoosterCount(data.BoosterAmountAfterRewardedAd(), "BoosterAmountAfterRewardedAd", type);
}

// Goes through the one-argument form, so the player's VIP state counts here too.
int32_t GameConfiguration::GetExtraBoosterCount(const std::type_info& boosterClass) {
    return GetExtraBoosterCount(BoosterClasses::RequireTypeOf(boosterClass));
}

// With three rows, difficulty 2 gives row 2, while 3 and -1 both give row 0. The returned row can
// be empty if the load check dropped all its kinds.
const std::vector<BlockType>& GameConfiguration::GetDifficultyRate(int32_t difficulty) {
    const auto& rates = Instance().DifficultyRateOfLevel();
    if (!rates || rates->empty()) throw ConfigurationError("GameConfigurationData has no difficulty rates.");
    if (difficulty >= 0 && static_cast<size_t>(difficulty) < rates->size()) return (*rates)[difficulty].Rate;
    return rates->front().Rate;
}

// The given data skips KindCheck, so unknown kinds in it reach the look-ups. The previous object
// is destroyed here.
void GameConfiguration::SetInstanceForTests(std::unique_ptr<GameConfigurationData> data) {
    RegisterReset();
    Loaded() = std::move(data);
}

} // namespace Vesk::Quillo
