#include "framework/serialization/KeyValueDataStorage.h"

#include "engine/store/PreferenceStore.h"

namespace Vesk::Serialization {

namespace {

template <class Action> auto Guarded(Action action) {
    try {
        return action(Engine::PlayerPrefs::Store());
    } catch (const Engine::PreferenceStoreError& error) {
        throw DataStorageError(error.what(), error.Told());
    }
}

} // namespace

std::string KeyValueDataStorage::Read(std::string_view key) {
    return Guarded([&](Engine::PreferenceStore& store) { return store.Get(key).value_or(std::string()); });
}

void KeyValueDataStorage::Write(std::string_view key, std::string_view value) {
    Guarded([&](Engine::PreferenceStore& store) { store.Set(key, value); });
}

void KeyValueDataStorage::Delete(std::string_view key) {
    Guarded([&](Engine::PreferenceStore& store) { store.Delete(key); });
}

bool KeyValueDataStorage::HasKey(std::string_view key) {
    return Guarded([&](Engine::PreferenceStore& store) { return store.Has(key); });
}

} // namespace Vesk::Serialization
