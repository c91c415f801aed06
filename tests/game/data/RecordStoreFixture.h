/*
 * Record reads and writes made through JsonPrefs pass the counting storage, while Store and Stored
 * go straight to PlayerPrefs, so planting or checking text does not disturb the counts.
 */
#pragma once
// A clean world over a preference store of the test's own, with a count of the writes that reach
// it, for the tests of the player's records.
#include "framework/serialization/JsonPrefs.h"
#include "framework/serialization/KeyValueDataStorage.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Testing {

class CountingStorage : public Vesk::Serialization::KeyValueDataStorage {
public:
    std::map<std::string, int> Writes;
    bool FailWrites = false;

    void Write(std::string_view key, std::string_view value) override {
        // Thrown before the count and the real write, so a refused write leaves both the number
        // and the stored text as they were.
        if (FailWrites) throw Vesk::Serialization::DataStorageError("database or disk is full");
        ++Writes[std::string(key)];
        KeyValueDataStorage::Write(key, value);
    }
};

class RecordStoreFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Log::SetStderrEnabled(false);
        auto storage = std::make_unique<CountingStorage>();
        // Taken before the move, since ownership passes to JsonPrefs. The pointer is good for as
        // long as JsonPrefs keeps this storage.
        _storage = storage.get();
        Vesk::Serialization::JsonPrefs::SetStorage(std::move(storage));
    }
    void TearDown() override {
        Engine::Log::SetStderrEnabled(true);
        WorldFixture::TearDown();
    }

    CountingStorage& Storage() { return *_storage; }
    // An absent key gives nullopt, which keeps it apart from a key holding empty text.
    static std::optional<std::string> Stored(const std::string& key) {
        if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
        return Engine::PlayerPrefs::GetString(key);
    }
    static void Store(const std::string& key, const std::string& text) {
        Engine::PlayerPrefs::SetString(key, text);
    }

    TempPrefsStore _store;
    LogCapture _log;

private:
    CountingStorage* _storage = nullptr;
};

} // namespace Testing
