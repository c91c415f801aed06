#pragma once
// The interstitial of a network host that has no interstitial component: it never loads and
// never reports; each call leaves a line in the log.
#include "framework/advertisement/IInterstitialFormat.h"

#include <string_view>

namespace Vesk::Advertisement {

class DummyInterstitialFormat : public IInterstitialFormat {
public:
    static constexpr std::string_view LoadAdLog = "DummyInterstitialFormat - LoadAd";
    static constexpr std::string_view ShowAdLog = "DummyInterstitialFormat - ShowAd";
    static constexpr std::string_view DestroyAdLog = "DummyInterstitialFormat - DestroyAd";

    void LoadAd() override;
    void ShowAd() override;
    void DestroyAd() override;
};

} // namespace Vesk::Advertisement
