#pragma once
// Where records are kept: a store of texts by key.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vesk::Serialization {

// The store itself failed (not open, disk full, I/O error); not thrown for an absent key.
class DataStorageError : public std::runtime_error {
public:
    explicit DataStorageError(const std::string& what, bool told = false)
        : std::runtime_error(what), _told(told) {}
    // The store has reported this failure to the player and the log already (a store that can
    // only be read, a full disk), so that each save need not log it again.
    bool Told() const { return _told; }

private:
    bool _told;
};

class IDataStorage {
public:
    virtual ~IDataStorage() = default;
    // The stored text; the empty text when the key is absent.
    virtual std::string Read(std::string_view key) = 0;
    virtual void Write(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) = 0;
};

} // namespace Vesk::Serialization
