#pragma once
// Change notification of the records that save themselves: a setter given a new value stores it,
// raises PropertyChanged with the property's name and saves the whole record at once, so the
// stored record always equals the one in memory. A setter given the current value does nothing.
#include "engine/core/Event.h"
#include "framework/serialization/JsonPrefs.h"

#include <string>
#include <string_view>
#include <utility>

namespace Vesk::Quillo {

struct PropertyChangedEventArgs {
    std::string PropertyName;
};

using PropertyChangedEvent = Engine::Event<const PropertyChangedEventArgs&>;

// Assigns value to field of record when it differs, then notifies and saves. True when the value
// changed and the record reached the store.
template <class Record, class T>
bool ChangeProperty(Record& record, T& field, T value, std::string_view name) {
    if (field == value) return false;
    field = std::move(value);
    record.PropertyChanged.Raise(PropertyChangedEventArgs{std::string(name)});
    return Serialization::JsonPrefs::Save(record);
}

} // namespace Vesk::Quillo
