#pragma once
// Base of every record the player's device keeps between runs. A record is stored as the JSON of
// its members under its full type name without the dots, so each record class declares both:
//
//   class RateUsPrefsData : public Serialization::PrefsData {
//   public:
//       QUILLO_TYPE_NAME("Vesk.UI.RateUsPrefsData")
//       bool IsAutomatic = true;
//       template <class V> void Fields(V& v) { v("IsAutomatic", IsAutomatic); }
//   protected:
//       void OnReset() override { IsAutomatic = true; }
//   };
//
// The constructor makes the nested objects and lists (a stored text fills them in place);
// OnReset sets the values a new player starts with.
#include "engine/core/TypeName.h"
#include "engine/json/JsonConvert.h"
#include "framework/serialization/IPrefsData.h"

#include <concepts>

namespace Vesk::Serialization {

class PrefsData : public IPrefsData {
public:
    void OnReaded() override {}
    void Reset() { OnReset(); }

protected:
    virtual void OnReset() = 0;
};

// What JsonPrefs can keep: a PrefsData with a type name, its Fields and a constructor without arguments.
template <class T>
concept PrefsRecord = std::derived_from<T, PrefsData> && Engine::HasTypeName<T> && Engine::JsonRecord<T> &&
    std::default_initializable<T>;

} // namespace Vesk::Serialization
