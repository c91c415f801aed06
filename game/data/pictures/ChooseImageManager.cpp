/*
 * Keeps the player's set states in memory and answers from them which pictures a level shows and
 * which sets unlock. The record is read from the store on first use and then stays in one static
 * State beside the current and previous set, while the shown list is read afresh for each draw or
 * use. The lists handed out share their objects with the record, so an unlock edits the state in
 * place and Save then writes the whole record. The picture getters end in UpdateAsset, so asking
 * for pictures also changes the current set.
 */
#include "game/data/pictures/ChooseImageManager.h"

#include "game/data/pictures/AssetDataManager.h"
#include "game/data/pictures/ShownAssetTypesPrefsData.h"

#include "framework/serialization/JsonPrefs.h"
#include "framework/utilities/SeededRandom.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/system/Random.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace Vesk::Quillo {

namespace {

using Serialization::JsonPrefs;

struct State {
    std::unique_ptr<ChooseImagePrefsData> Record;
    ChooseImageManager::DataPtr Current;
    ChooseImageManager::DataPtr Old;
};

State& TheState() {
    static State state;
    static bool hooked = false;
    // The hook is added once, on first use. It swaps in an empty State, after which the next
    // Record call reads the store again.
    if (!hooked) {
        hooked = true;
        Engine::World::AddResetHook([] { TheState() = State(); });
    }
    return state;
}

std::optional<int> ReadInteger(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in int range: "12" gives 12, while "", "12a", " 12" and
    // "+12" give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

ChooseImagePrefsData& ChooseImageManager::Record() {
    auto& record = TheState().Record;
    if (!record) record = JsonPrefs::Read<ChooseImagePrefsData>();
    return *record;
}

const ChooseImageManager::DataPtr& ChooseImageManager::CurrentAsset() {
    return TheState().Current;
}

const ChooseImageManager::DataPtr& ChooseImageManager::OldAsset() {
    return TheState().Old;
}

std::vector<ChooseImageManager::DataPtr>
ChooseImageManager::Where(bool (*keep)(const ChooseImageData&, AssetType), AssetType type) {
    std::vector<DataPtr> list;
    // A null keep takes every state. The filters are plain function pointers that cannot capture,
    // which is why the type travels as an argument.
    for (const auto& [name, data] : Record().Assets)
        if (!keep || keep(*data, type)) list.push_back(data);
    return list;
}

std::vector<ChooseImageManager::DataPtr> ChooseImageManager::GetAll() {
    return Where(nullptr, AssetType::Default);
}

std::vector<ChooseImageManager::DataPtr> ChooseImageManager::GetAllByAssetType(AssetType type) {
    return Where([](const ChooseImageData& d, AssetType t) { return d.AssetType == t; }, type);
}

std::vector<ChooseImageManager::DataPtr> ChooseImageManager::GetSelectedDatas() {
    return Where([](const ChooseImageData& d, AssetType) { return d.Selected; }, AssetType::Default);
}

std::vector<ChooseImageManager::DataPtr> ChooseImageManager::GetSelectedImageDatas() {
    return GetSelectedDatas();
}

ChooseImageManager::DataPtr ChooseImageManager::GetData(AssetName name) {
    if (DataPtr data = Record().Assets.Find(name)) return data;
    throw std::out_of_range(Engine::Format("{0} not found.", Engine::EnumName(name)));
}

// With 3, 7, 5 recorded, using 9 gives 3, 7, 5, 9, using 7 gives 3, 7, and using 5 changes
// nothing. Cutting the tail lets the sets after the reused one be drawn again.
void ChooseImageManager::RecordShown(int32_t index) {
    auto shown = JsonPrefs::Read<ShownAssetTypesPrefsData>();
    auto& types = shown->Types;
    auto found = std::find(types.begin(), types.end(), index);
    if (found == types.end())
        types.push_back(index);
    else if (found + 1 != types.end())
        types.erase(found + 1, types.end());
    else
        return; // already the last one recorded: nothing to write
    JsonPrefs::Save(*shown);
}

ChooseImageManager::SpriteList ChooseImageManager::GetSprites(const DataPtr& given) {
    // The copy matters when given is the reference from OldAsset, because UpdateAsset overwrites
    // Old before it sets Current.
    DataPtr data = given;
    // Only a given set is recorded here; a drawn one has already been recorded by
    // GetRandomImageData.
    if (data)
        RecordShown(data->Index);
    else
        data = GetRandomImageData(-1);
    UpdateAsset(data);
    return data ? AssetDataManager::GetSprites(data->Index) : SpriteList();
}

ChooseImageManager::SpriteList ChooseImageManager::GetSprites(AssetName name) {
    // Looks among all states, so unlike GetSelectedSprites it also shows a set that is locked or
    // not selected.
    return GetSprites(Record().Assets.Find(name));
}

ChooseImageManager::SpriteList ChooseImageManager::GetSprites(int32_t index) {
    DataPtr data;
    // An index outside the authored list skips the search. In that case, or when the set is not
    // selected, data stays null and GetSprites draws.
    if (AssetDataManager::GetAsset(index))
        for (const auto& selected : GetSelectedImageDatas())
            if (selected->Index == index) data = selected;
    return GetSprites(data);
}

ChooseImageManager::SpriteList ChooseImageManager::GetSelectedSprites(AssetName name) {
    DataPtr data;
    for (const auto& selected : GetSelectedImageDatas())
        if (selected->AssetName == name) data = selected;
    return GetSprites(data);
}

bool ChooseImageManager::IsValidIndex(int32_t index) {
    // This is the full GetSprites, so the check also records the current set as shown and leaves
    // the old set equal to the current one.
    SpriteList sprites = GetSprites(CurrentAsset());
    return index >= 0 && static_cast<size_t>(index) < sprites.size();
}

// With sets 0, 1 and 2 selected and 0 and 2 recorded, only 1 can be picked. The draw after that
// finds no candidate, empties the list and picks from all three, so a new cycle may open with the
// set that closed the last one.
ChooseImageManager::DataPtr ChooseImageManager::GetRandomImageData(int32_t seed) {
    std::vector<DataPtr> pool = GetSelectedImageDatas();
    if (pool.empty()) {
        // The chooser keeps sets selected; a record without any must not leave the board bare.
        Engine::Log::Warning("No picture set is selected; the draw takes the unlocked sets.");
        pool = GetAllByAssetType(AssetType::Default);
        // Last resort: with nothing unlocked either, locked sets are drawn too, so only an empty
        // record yields null.
        if (pool.empty()) pool = GetAll();
        if (pool.empty()) {
            Engine::Log::Error("There is no picture set to draw from.");
            return nullptr;
        }
    }
    auto shown = JsonPrefs::Read<ShownAssetTypesPrefsData>();
    std::vector<DataPtr> candidates;
    for (const auto& data : pool)
        if (!Contains(shown->Types, data->Index)) candidates.push_back(data);
    if (candidates.empty()) {
        candidates = pool;
        shown->Types.clear();
        JsonPrefs::Save(*shown);
    }
    // Since -1 selects the clock, it cannot serve as a fixed seed.
    SeededRandom random = seed == -1 ? SeededRandom() : SeededRandom(seed);
    DataPtr pick = candidates[random.Next(0, static_cast<int32_t>(candidates.size()))];
    if (!Contains(shown->Types, pick->Index)) {
        shown->Types.push_back(pick->Index);
        JsonPrefs::Save(*shown);
    }
    return pick;
}

ChooseImageManager::SpriteList ChooseImageManager::GetRandomSprites() {
    DataPtr data = GetRandomImageData(-1);
    UpdateAsset(data);
    return data ? AssetDataManager::GetSprites(data->Index) : SpriteList();
}

void ChooseImageManager::UpdateAsset(const DataPtr& data) {
    State& state = TheState();
    state.Old = state.Current;
    state.Current = data;
    // On the first set there is no previous one, so both become that set. Showing A and then B
    // leaves A as old and B as current.
    if (!state.Old) state.Old = data;
}

void ChooseImageManager::Save() {
    JsonPrefs::Save(Record());
}

ChooseImageManager::DataPtr ChooseImageManager::UnlockByLevel(int32_t levelId) {
    // Authored order decides, not the lowest Amount. With locked sets at 10 and 15, winning level
    // 20 unlocks whichever is authored first and the other waits for a later win. An Amount that
    // is no number keeps its set locked.
    for (const auto& data : GetAllByAssetType(AssetType::Level)) {
        std::optional<int> level = ReadInteger(data->Amount);
        if (!level || *level > levelId) continue;
        data->Unlocked();
        Save();
        return data;
    }
    return nullptr;
}

// The set's type is not looked at, so the caller must pass a Rewarded set. An Amount of "3"
// becomes "2"; "1" becomes "0" and unlocks the set.
ChooseImageManager::DataPtr ChooseImageManager::AddRewardedVideo(AssetName name) {
    DataPtr data = GetData(name);
    std::optional<int> due = ReadInteger(data->Amount);
    if (!due) {
        Engine::Log::Warning(
            Engine::Format("Picture set {0}: videos due \"{1}\" is no number; this video unlocks it.",
                           Engine::EnumName(name), data->Amount));
        due = 1;
    }
    // The floor of zero keeps an Amount already at 0 from going negative; such a set unlocks with
    // this video.
    int left = std::max(*due - 1, 0);
    data->Amount = std::to_string(left);
    if (left == 0) data->Unlocked();
    Save();
    return data;
}

ChooseImageManager::DataPtr ChooseImageManager::UnlockRandomRewarded() {
    std::vector<DataPtr> locked = GetAllByAssetType(AssetType::Rewarded);
    if (locked.empty()) return nullptr;
    DataPtr pick = locked[Engine::Random::Range(0, static_cast<int>(locked.size()))];
    // Amount is left as it was, so an unlocked set may still show videos due; the lock is told by
    // the type alone.
    pick->Unlocked();
    Save();
    return pick;
}

int ChooseImageManager::UnlockPurchased(AssetName name) {
    int unlocked = 0;
    // Matches the set's name, not the product id in Amount. Names are unique in the record, so the
    // result is 0 or 1, and 0 when the set was already unlocked.
    for (const auto& data : GetAllByAssetType(AssetType::Shop))
        if (data->AssetName == name) {
            data->Unlocked();
            ++unlocked;
        }
    Save();
    return unlocked;
}

std::vector<ChooseImageManager::DataPtr> ChooseImageManager::UnlockVIP() {
    // The list is taken before the types change. Its entries read Default on return, and a second
    // call gives an empty list.
    std::vector<DataPtr> locked = GetAllByAssetType(AssetType::VIP);
    for (const auto& data : locked)
        data->Unlocked();
    Save();
    return locked;
}

void ChooseImageManager::ResetForTests() {
    TheState() = State();
}

} // namespace Vesk::Quillo
