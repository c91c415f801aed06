#pragma once

namespace Vesk::Serialization {

class IPrefsData {
public:
    virtual ~IPrefsData() = default;
    // Called after every read of the record, fresh or stored.
    virtual void OnReaded() = 0;
};

} // namespace Vesk::Serialization
