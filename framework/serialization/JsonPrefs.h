#pragma once
// The player's records in the key-value store, one JSON text per record under its full type name
// without the dots (Vesk.UI.RateUsPrefsData is kept as "VeskUIRateUsPrefsData").
//
// Read<T> reads anew on every call (two reads give two objects; owners keep what they read):
// - nothing stored: a fresh record (constructor, then Reset) is saved at once;
// - a stored record: its DefaultValueAttributes are merged and it is saved again only when one
//   changed something;
// - a stored text the reader rejects: the warning "JsonPrefs Error reading data. " with the key,
//   then a fresh record. The old text is first kept under the key with ".corrupt" appended, so
//   the player's data is never lost to a fresh record; when it cannot be kept, the fresh record
//   is not saved over it. A readable text holding keys that the next save would drop (a newer
//   version's) is kept the same way;
// - the store failing to read: the same warning and a fresh record, which is not saved, since
//   what is stored could not be seen.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/serialization/DefaultValueAttribute.h"
#include "framework/serialization/IDataStorage.h"
#include "framework/serialization/ISerializer.h"
#include "framework/serialization/PrefsData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Serialization {

class JsonPrefs {
public:
    static constexpr std::string_view ReadErrorText = "JsonPrefs Error reading data. ";
    static constexpr std::string_view BackupSuffix = ".corrupt";

    template <PrefsRecord T> static std::unique_ptr<T> Read();
    // Replaces what T's key held; false (and an error logged) when the store failed.
    template <PrefsRecord T> static bool Save(const T& data);
    template <PrefsRecord T> static bool HasData();
    template <PrefsRecord T> static void Delete();

    template <Engine::HasTypeName T> static std::string Key() { return KeyOf(T::FullTypeName()); }
    static std::string KeyOf(std::string_view fullTypeName);

    static ISerializer& Serializer();
    static IDataStorage& Storage();
    // Tests and tools: another storage (null puts the preference store back). World::Reset also does.
    static void SetStorage(std::unique_ptr<IDataStorage> storage);

private:
    // The stored text, or nothing when the store failed (warned).
    static std::optional<std::string> ReadStored(const std::string& key);
    static bool WriteStored(const std::string& key, const std::string& text);
    // Keeps text under a backup key of key; the key used, or nothing when it could not be kept.
    static std::optional<std::string> KeepBackup(const std::string& key, const std::string& text);
    static void WarnUnreadable(const std::string& key, const std::string& reason,
                               const std::optional<std::string>& backupKey);
    static void WarnDroppedKeys(const std::string& key, const std::optional<std::string>& backupKey);
    // Whether stored holds a key (at any depth) that rewritten, the record written back, lacks,
    // or a list longer than the one written back.
    static bool DropsKeys(const Engine::Json& stored, const Engine::Json& rewritten);
};

template <PrefsRecord T> std::unique_ptr<T> JsonPrefs::Read() {
    const std::string key = Key<T>();
    std::optional<std::string> text = ReadStored(key);
    std::unique_ptr<T> record;
    std::optional<Engine::Json> stored;
    if (text) {
        try {
            stored = Serializer().ReadText(*text);
            if (stored) record = ISerializer::ReadValue<T>(*stored);
        } catch (const SerializationError& error) {
            std::optional<std::string> backupKey = KeepBackup(key, *text);
            WarnUnreadable(key, error.what(), backupKey);
            if (!backupKey) text.reset(); // so the fresh record is not saved over it
        }
    }
    if (!record) {
        record = std::make_unique<T>();
        record->Reset();
        if (text) Save(*record);
    } else {
        if (DropsKeys(*stored, Engine::ToJson(*record))) WarnDroppedKeys(key, KeepBackup(key, *text));
        DefaultValueMerger merger;
        record->Fields(merger);
        if (merger.Changed()) Save(*record);
    }
    static_cast<IPrefsData&>(*record).OnReaded();
    return record;
}

template <PrefsRecord T> bool JsonPrefs::Save(const T& data) {
    return WriteStored(Key<T>(), Serializer().Serialize(data));
}

template <PrefsRecord T> bool JsonPrefs::HasData() {
    try {
        return Storage().HasKey(Key<T>());
    } catch (const DataStorageError& error) {
        Engine::Log::Error(Engine::Format("JsonPrefs could not look up {0}: {1}", Key<T>(), error.what()));
        return false;
    }
}

template <PrefsRecord T> void JsonPrefs::Delete() {
    if (!HasData<T>()) return;
    try {
        Storage().Delete(Key<T>());
    } catch (const DataStorageError& error) {
        Engine::Log::Error(Engine::Format("JsonPrefs could not delete {0}: {1}", Key<T>(), error.what()));
    }
}

} // namespace Vesk::Serialization
