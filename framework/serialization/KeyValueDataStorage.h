#pragma once
// The player's preference store (Engine::PlayerPrefs) as record storage. Failures of the store
// come out as DataStorageError, so that a failed read is never taken for an absent record.
#include "framework/serialization/IDataStorage.h"

namespace Vesk::Serialization {

class KeyValueDataStorage : public IDataStorage {
public:
    std::string Read(std::string_view key) override;
    void Write(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    bool HasKey(std::string_view key) override;
};

} // namespace Vesk::Serialization
