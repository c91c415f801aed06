#pragma once
// The rewarded video of a network host that has no rewarded component: it never loads and never
// reports; each call leaves a line in the log.
#include "framework/advertisement/IRewardedFormat.h"

#include <string_view>

namespace Vesk::Advertisement {

class DummyRewardedFormat : public IRewardedFormat {
public:
    static constexpr std::string_view LoadAdLog = "DummyRewardedFormat - LoadAd";
    static constexpr std::string_view ShowAdLog = "DummyRewardedFormat - ShowAd";

    void LoadAd() override;
    void ShowAd() override;
};

} // namespace Vesk::Advertisement
