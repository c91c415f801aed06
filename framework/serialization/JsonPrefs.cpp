/*
 * Does the untemplated work behind JsonPrefs: it holds the current store, reads and writes texts,
 * keeps backups and compares JSON. Read<T> calls ReadStored first, then KeepBackup if the text is
 * rejected or would lose keys, and the Warn functions report the outcome. Store failures are
 * caught here and become return values, which decide whether a fresh record may be saved.
 */
#include "framework/serialization/JsonPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/serialization/JsonSerializer.h"
#include "framework/serialization/KeyValueDataStorage.h"

#include <algorithm>

namespace Vesk::Serialization {

namespace {

// Backups beyond the first are numbered (".corrupt.2", ...); past this many the text is left in place.
constexpr int MaxBackups = 100;

struct PrefsState {
    JsonSerializer Serializer;
    std::unique_ptr<IDataStorage> Storage = std::make_unique<KeyValueDataStorage>();
};

// Made on first use, when the reset hook is also added, once. A reset replaces only the storage;
// the serializer stays.
PrefsState& State() {
    static PrefsState state;
    static const bool resetHooked = [] {
        Engine::World::AddResetHook([] { State().Storage = std::make_unique<KeyValueDataStorage>(); });
        return true;
    }();
    (void)resetHooked;
    return state;
}

} // namespace

std::string JsonPrefs::KeyOf(std::string_view fullTypeName) {
    std::string key(fullTypeName);
    std::erase(key, '.');
    return key;
}

ISerializer& JsonPrefs::Serializer() {
    return State().Serializer;
}

// The reference lasts only until SetStorage or a world reset replaces the store, so fetch it again
// for each use.
IDataStorage& JsonPrefs::Storage() {
    return *State().Storage;
}

void JsonPrefs::SetStorage(std::unique_ptr<IDataStorage> storage) {
    State().Storage = storage ? std::move(storage) : std::make_unique<KeyValueDataStorage>();
}

// An absent key gives an empty text, not nullopt. Read relies on the difference: after an empty
// text it saves the fresh record, after nullopt it must not.
std::optional<std::string> JsonPrefs::ReadStored(const std::string& key) {
    try {
        return Storage().Read(key);
    } catch (const DataStorageError& error) {
        Engine::Log::Warning(
            Engine::Format("{0}{1} ({2}); a fresh record is used and the stored one left as it is.",
                           ReadErrorText, key, error.what()));
        return std::nullopt;
    }
}

bool JsonPrefs::WriteStored(const std::string& key, const std::string& text) {
    try {
        Storage().Write(key, text);
        return true;
    } catch (const DataStorageError& error) {
        // A failure the store has already reported is not logged twice, but the caller still gets
        // false.
        if (!error.Told())
            Engine::Log::Error(Engine::Format("JsonPrefs Error saving data. {0} ({1})", key, error.what()));
        return false;
    }
}

// Tries key.corrupt, then key.corrupt.2 and so on up to key.corrupt.100, and takes the first free
// name or the first that already holds this text. A backup with other content is never
// overwritten. Every path that returns nothing has logged an error first.
std::optional<std::string> JsonPrefs::KeepBackup(const std::string& key, const std::string& text) {
    try {
        for (int n = 1; n <= MaxBackups; ++n) {
            std::string backupKey = key + std::string(BackupSuffix) + (n == 1 ? "" : "." + std::to_string(n));
            // Asks HasKey before reading, since Read gives an empty text for an absent key as
            // well.
            if (!Storage().HasKey(backupKey)) {
                Storage().Write(backupKey, text);
                return backupKey;
            }
            // The same text read again (a record nobody saved since) needs no second copy.
            if (Storage().Read(backupKey) == text) return backupKey;
        }
        Engine::Log::Error(
            Engine::Format("JsonPrefs: {0} has {1} backups already; no more are kept.", key, MaxBackups));
    } catch (const DataStorageError& error) {
        Engine::Log::Error(
            Engine::Format("JsonPrefs could not keep a backup of {0}: {1}", key, error.what()));
    }
    return std::nullopt;
}

void JsonPrefs::WarnUnreadable(const std::string& key, const std::string& reason,
                               const std::optional<std::string>& backupKey) {
    if (backupKey)
        Engine::Log::Warning(
            Engine::Format("{0}{1} ({2}); the stored text is kept under {3} and a fresh record begins.",
                           ReadErrorText, key, reason, *backupKey));
    else
        Engine::Log::Warning(Engine::Format(
            "{0}{1} ({2}); the stored text could not be kept elsewhere, so it is left in place.",
            ReadErrorText, key, reason));
}

void JsonPrefs::WarnDroppedKeys(const std::string& key, const std::optional<std::string>& backupKey) {
    // Without a backup there is nothing to add here: KeepBackup has logged why.
    if (backupKey)
        Engine::Log::Warning(Engine::Format(
            "JsonPrefs: {0} holds keys this version does not read; the stored text is kept under {1}.", key,
            *backupKey));
}

// Compares structure, not values. With {"a":1,"b":{"c":2}} stored and {"a":5,"b":{}} rewritten,
// the changed "a" is ignored, but the missing "c" gives true.
bool JsonPrefs::DropsKeys(const Engine::Json& stored, const Engine::Json& rewritten) {
    // Only keys naming no member count: an object that reads as nothing by rule (a "Type"-keyed
    // object without a class) is the reading the data asks for, not a loss.
    if (stored.is_object()) {
        if (!rewritten.is_object()) return false;
        for (const auto& [name, value] : stored.items()) {
            auto found = rewritten.find(name);
            if (found == rewritten.end() || DropsKeys(value, *found)) return true;
        }
        return false;
    }
    if (stored.is_array()) {
        if (!rewritten.is_array()) return false;
        // Must come before the subtraction below, which is unsigned and would wrap if the
        // rewritten list were shorter.
        if (rewritten.size() < stored.size()) return true;
        // Read items follow whatever the constructor had put in the list.
        size_t offset = rewritten.size() - stored.size();
        // With 2 items stored and 5 rewritten the offset is 3, so stored[0] is compared with
        // rewritten[3].
        for (size_t i = 0; i < stored.size(); ++i)
            if (DropsKeys(stored[i], rewritten[offset + i])) return true;
    }
    return false;
}

} // namespace Vesk::Serialization
