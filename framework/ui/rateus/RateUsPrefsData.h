#pragma once
// The rate dialog's record: whether the launch counter is in use, the launches counted since the
// dialog was last shown or put off, whether the player has rated, and when the dialog was last
// shown (date-time ticks: 100 ns units since the year 1).
#include "framework/serialization/PrefsData.h"

#include <cstdint>

namespace Vesk::UI {

class RateUsPrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.UI.RateUsPrefsData")

    bool IsAutomatic = true;
    int32_t Counter = 0;
    bool IsAppRated = false;
    int64_t Time = 0;

    template <class V> void Fields(V& v) {
        v("IsAutomatic", IsAutomatic);
        v("Counter", Counter);
        v("IsAppRated", IsAppRated);
        v("Time", Time);
    }

protected:
    void OnReset() override {
        IsAutomatic = true;
        Counter = 0;
        IsAppRated = false;
        Time = 0;
    }
};

} // namespace Vesk::UI
