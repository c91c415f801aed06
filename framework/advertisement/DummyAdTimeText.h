#pragma once
// The countdown shown on the fake interstitial and rewarded video: minutes and seconds left, two
// digits each ("00:07" with 7.4 s left). Nothing below zero is shown.
#include <string>

namespace Vesk::Advertisement {

class DummyAdTimeText {
public:
    static std::string Format(float time);
};

} // namespace Vesk::Advertisement
