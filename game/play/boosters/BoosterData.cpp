/*
 * Keeps one stock record, read on demand, and one change event in a shared state, and turns calls
 * by class into calls by kind through the BoosterType table. A change goes into the record first,
 * then to the listeners, then to the prefs and last to the aggregator.
 */
#include "game/play/boosters/BoosterData.h"

#include "engine/core/World.h"
#include "framework/messaging/BoosterDataAggregator.h"
#include "framework/messaging/BoosterUpdatedMessage.h"
#include "framework/serialization/JsonPrefs.h"
#include "game/data/progress/BoosterClasses.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/rewards/BoosterLevelCompletedReward.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Vesk::Quillo {

namespace {

struct State {
    std::unique_ptr<BoosterPrefsData> Record;
    Engine::Event<std::type_index, int32_t> Changed;
};

// The static initialiser adds the reset hook once, on the first call. The hook drops the record
// and the listeners, so the next use after a world reset reads the prefs again.
State& TheState() {
    static State state;
    static const bool resetHooked = [] {
        Engine::World::AddResetHook([] {
            TheState().Record.reset();
            TheState().Changed.Clear();
        });
        return true;
    }();
    (void)resetHooked;
    return state;
}

BoosterType RequireKind(std::type_index boosterClass) {
    for (const auto& entry : Engine::EnumTableOf<BoosterType>())
        if (std::type_index(*entry.Info.Type) == boosterClass) return entry.Value;
    throw std::invalid_argument(BoosterClasses::ClassName(boosterClass) +
                                std::string(BoosterClasses::MustBeBoosterTypeText));
}

std::type_index ClassOf(BoosterType type) {
    return std::type_index(*Engine::GetEnumEntry(type).Info.Type);
}

} // namespace

Engine::Event<std::type_index, int32_t>& BoosterData::BoosterChanged() {
    return TheState().Changed;
}

BoosterPrefsData& BoosterData::Record() {
    State& state = TheState();
    // Read on first use and again after a reset. The reference handed out points into the held
    // record and does not outlive a reset.
    if (!state.Record) state.Record = Serialization::JsonPrefs::Read<BoosterPrefsData>();
    return *state.Record;
}

void BoosterData::Save() {
    Serialization::JsonPrefs::Save(Record());
}

int32_t BoosterData::GetBoosterCount(std::type_index boosterClass) {
    return GetBoosterCount(RequireKind(boosterClass));
}

int32_t BoosterData::GetBoosterCount(BoosterType type) {
    BoosterPrefsData& record = Record();
    auto found = record.Boosters.find(type);
    if (found != record.Boosters.end()) return found->second;
    // A missing entry is not the same as a stock of 0: a kind spent down to 0 keeps its entry and
    // is not seeded again. Saving at once makes the seed happen a single time per stored record.
    const int32_t seeded = GameConfiguration::GetInitialBoosterCount(type);
    record.Boosters[type] = seeded;
    Save();
    return seeded;
}

void BoosterData::AddBoosterCount(std::type_index boosterClass, int32_t count) {
    AddBoosterCount(RequireKind(boosterClass), count);
}

void BoosterData::AddBoosterCount(BoosterType type, int32_t count) {
    BoosterPrefsData& record = Record();
    auto found = record.Boosters.find(type);
    int32_t now = count;
    if (found != record.Boosters.end()) {
        // Summed in 64 bits: a grant on a large stock must not wrap round to a negative count.
        const int64_t sum = static_cast<int64_t>(found->second) + count;
        // With 3 in stock, a count of -5 sums to -2 and is stored as 0; 2147483647 plus 1 stays at
        // 2147483647.
        now = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
        found->second = now;
    } else {
        record.Boosters[type] = now;
    }
    // Raised once the record holds the new count, so a listener that reads the stock gets the
    // number it was passed.
    TheState().Changed.Raise(ClassOf(type), now);
    Save();
    BoosterDataAggregator::Instance().Publish(BoosterUpdatedMessage{});
}

// The same search as RequireKind; only the text of the exception differs.
BoosterType BoosterData::GetBoosterType(std::type_index boosterClass) {
    for (const auto& entry : Engine::EnumTableOf<BoosterType>())
        if (std::type_index(*entry.Info.Type) == boosterClass) return entry.Value;
    throw std::invalid_argument(std::string(NotFoundText) + BoosterClasses::ClassName(boosterClass));
}

std::vector<std::type_index> BoosterData::GetUsedBoosterTypes() {
    std::vector<std::type_index> classes;
    for (const auto& [type, count] : Record().Boosters) {
        (void)count;
        // A stored key that names no kind is skipped, because ClassOf needs a table entry to read
        // the class from.
        if (Engine::IsEnumDefined(type)) classes.push_back(ClassOf(type));
    }
    return classes;
}

BoosterType BoosterData::GetLeastBoosterType() {
    const auto& boosters = Record().Boosters;
    if (boosters.empty()) return BoosterType::Shuffle;
    auto least = boosters.begin();
    // The <= lets a later entry replace an equal one: Shuffle 2, Hammer 1 and ChangeImages 1 give
    // ChangeImages. A kind without an entry is not considered, even though its count has yet to be
    // seeded.
    for (auto it = boosters.begin(); it != boosters.end(); ++it)
        if (it->second <= least->second) least = it;
    return least->first;
}

void BoosterData::Install() {
    for (const auto& entry : Engine::EnumTableOf<BoosterType>())
        BoosterClasses::Register(entry.Value, *entry.Info.Type);
    // Rewards reach the stock through this callback, so a rewarded booster takes the same path as
    // other changes: limit, event, save and message.
    BoosterLevelCompletedReward::SetInventory(
        [](BoosterType type, int32_t count) { AddBoosterCount(type, count); });
}

void BoosterData::ResetForTests() {
    TheState().Record.reset();
    TheState().Changed.Clear();
}

} // namespace Vesk::Quillo
