// The player's records as the store keeps them: the input is the stored text, read as each
// record of the game. A text that does not fit is kept aside and a fresh record begins; what a
// record saves must read back as that record (else the next start would throw the player's
// progress away).
#include "engine/core/Log.h"
#include "engine/io/DataPath.h"
#include "framework/serialization/JsonPrefs.h"
#include "framework/ui/rateus/RateUsPrefsData.h"
#include "game/data/pictures/ChooseImagePrefsData.h"
#include "game/data/pictures/ShownAssetTypesPrefsData.h"
#include "game/data/progress/GamePrefsData.h"
#include "game/data/progress/LevelPrefsData.h"
#include "game/data/progress/PlayerData.h"
#include "game/data/progress/PurchasePrefsData.h"
#include "game/data/progress/SettingsPrefsData.h"
#include "game/data/progress/ShownGameModePrefsData.h"
#include "tests/fuzz/FuzzInput.h"

#include <map>
#include <memory>
#include <string>

namespace {

using Vesk::Serialization::JsonPrefs;

class MemoryStorage : public Vesk::Serialization::IDataStorage {
public:
    std::map<std::string, std::string, std::less<>> Values;
    std::string Read(std::string_view key) override {
        auto found = Values.find(key);
        return found == Values.end() ? std::string() : found->second;
    }
    void Write(std::string_view key, std::string_view value) override { Values[std::string(key)] = value; }
    void Delete(std::string_view key) override {
        if (auto found = Values.find(key); found != Values.end()) Values.erase(found);
    }
    bool HasKey(std::string_view key) override { return Values.find(key) != Values.end(); }
};

bool unreadableLogged = false;

template <class T> void ReadAsRecord(std::string_view text) {
    auto storage = std::make_unique<MemoryStorage>();
    MemoryStorage& values = *storage;
    JsonPrefs::SetStorage(std::move(storage));
    values.Values[JsonPrefs::Key<T>()] = std::string(text);

    std::unique_ptr<T> record = JsonPrefs::Read<T>();
    JsonPrefs::Save(*record);
    unreadableLogged = false;
    std::unique_ptr<T> again = JsonPrefs::Read<T>();
    if (unreadableLogged) Fuzz::Broken(std::string(T::FullTypeName()) + " saved a text it cannot read back");
    (void)again;
}

// The player's records as the game takes them up at start: through PlayerData, which inspects the
// current level (and moves past a finished one) on its first read.
void ReadAsPlayer(std::string_view text) {
    using namespace Vesk::Quillo;
    auto storage = std::make_unique<MemoryStorage>();
    for (const std::string& key : {JsonPrefs::Key<LevelPrefsData>(), JsonPrefs::Key<SettingsPrefsData>(),
                                   JsonPrefs::Key<PurchasePrefsData>(), JsonPrefs::Key<GamePrefsData>()})
        storage->Values[key] = std::string(text);
    JsonPrefs::SetStorage(std::move(storage));
    PlayerData::ResetForTests();
    (void)PlayerData::Level().Data();
    (void)PlayerData::SettingsData();
    (void)PlayerData::Purchase().IsVIP();
    (void)PlayerData::GameData();
    PlayerData::SaveLevel();
    PlayerData::ResetForTests();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    // The picture-set records are merged with the authored sets on every read.
    Fuzz::Write(
        "AssetData.json",
        R"({"Assets":[{"AssetName":"Communication","AssetType":"Default","Sprites":["a.png","b.png"]},)"
        R"({"AssetName":"Landmarks","AssetType":"Level","Amount":"5","Sprites":["c.png"]},)"
        R"({"AssetName":"Numbers","AssetType":"VIP","Sprites":["d.png"]}]})");
    Engine::DataPath::SetDataDir(Fuzz::Scratch());
    Engine::Log::AddHook([](Engine::LogLevel, const std::string& line) {
        if (line.find(JsonPrefs::ReadErrorText) != std::string::npos) unreadableLogged = true;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vesk::Quillo;
    const std::string_view text = Fuzz::Text(data, size);
    ReadAsRecord<Vesk::UI::RateUsPrefsData>(text);
    ReadAsRecord<ChooseImagePrefsData>(text);
    ReadAsRecord<ShownAssetTypesPrefsData>(text);
    ReadAsRecord<GamePrefsData>(text);
    ReadAsRecord<LevelPrefsData>(text);
    ReadAsRecord<PurchasePrefsData>(text);
    ReadAsRecord<SettingsPrefsData>(text);
    ReadAsRecord<ShownGameModePrefsData>(text);
    ReadAsPlayer(text);
    return 0;
}
