#pragma once
// The tips the player has seen and tapped away, by the short class name each records ("DefaultItem",
// "WarningCell", "HammerBoosterButton"). A tip that ended without being shown is not in it, so it
// comes again; nothing ever takes a name out.
#include "framework/serialization/PrefsData.h"

#include <string>
#include <vector>

namespace Vesk::Quillo {

class TutorialPrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.TutorialPrefsData")

    std::vector<std::string> Names;

    template <class V> void Fields(V& v) { v("Names", Names); }

protected:
    void OnReset() override { Names.clear(); }
};

} // namespace Vesk::Quillo
