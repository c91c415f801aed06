#pragma once
// The banner of a network host that has no banner component: it never loads and never reports.
#include "framework/advertisement/IBannerFormat.h"

namespace Vesk::Advertisement {

class DummyBannerFormat : public IBannerFormat {
public:
    void LoadAd() override {}
    void DestroyAd() override {}
};

} // namespace Vesk::Advertisement
