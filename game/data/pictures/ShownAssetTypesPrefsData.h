#pragma once
// The set indexes already drawn or used in the current cycle of the no-repeat draw of picture
// sets, in the order they were recorded. Lives only in the store: read and written on every use.
#include "framework/serialization/PrefsData.h"

#include <cstdint>
#include <vector>

namespace Vesk::Quillo {

class ShownAssetTypesPrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ShownAssetTypesPrefsData")

    std::vector<int32_t> Types;

    template <class V> void Fields(V& v) { v("Types", Types); }

protected:
    void OnReset() override { Types.clear(); }
};

} // namespace Vesk::Quillo
