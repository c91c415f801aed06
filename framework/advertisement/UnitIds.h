#pragma once
// The unit ids of one network format as set in the scene. The game runs the android id on every
// platform; the ios text is kept so the scene data reads back unchanged.
#include <string>

namespace Vesk::Advertisement {

struct UnitIds {
    std::string android;
    std::string ios;

    // The android id without surrounding white space (ids pasted into the scene often carry some).
    std::string GetId() const;

    template <class V> void Fields(V& v) {
        v("android", android);
        v("ios", ios);
    }
};

} // namespace Vesk::Advertisement
