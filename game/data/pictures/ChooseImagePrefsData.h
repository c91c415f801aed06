#pragma once
// The player's picture-set states, one per authored set, in the authored order.
#include "game/data/pictures/DefaultChooseImageAssetsAttribute.h"

#include "framework/serialization/PrefsData.h"

namespace Vesk::Quillo {

class ChooseImagePrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ChooseImagePrefsData")

    ChooseImageAssets Assets;

    template <class V> void Fields(V& v) { v("Assets", Assets, DefaultChooseImageAssetsAttribute()); }

protected:
    void OnReset() override { Assets = DefaultChooseImageAssetsAttribute::Fresh(); }
};

} // namespace Vesk::Quillo
