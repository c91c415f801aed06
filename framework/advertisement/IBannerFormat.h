#pragma once
// A network's banner: it shows itself once loaded and goes away on DestroyAd.
#include "framework/advertisement/IFormat.h"

namespace Vesk::Advertisement {

class IBannerFormat : public IFormat<IBannerFormat> {
public:
    virtual void DestroyAd() = 0;
};

} // namespace Vesk::Advertisement
