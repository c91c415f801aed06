#pragma once
// The simulated back-end and its fake ads, registered as templates by name. A project that has
// registered its own art under one of these names keeps it; the rest are the framework's own,
// drawn from the interface art (with drawn shapes where a picture is missing):
//
//   "DummyAdvertisement"  the back-end object
//   "DummyBanner"         a test-ad strip along the bottom, measured in screen pixels
//   "DummyInsterstitial"  a full-screen test ad with its countdown; the close button waits for it
//   "DummyRewardedVideo"  a full-screen test video with its countdown and a close button
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Vesk::Advertisement {

class DummyAdTemplates {
public:
    static constexpr std::string_view AdvertisementName = "DummyAdvertisement";
    static constexpr std::string_view BannerName = "DummyBanner";
    static constexpr std::string_view InterstitialName = "DummyInsterstitial";
    static constexpr std::string_view RewardedVideoName = "DummyRewardedVideo";

    // Above the game's screens and popups; the full-screen ads above the banner.
    static constexpr int BannerSortingOrder = 900;
    static constexpr int FullScreenSortingOrder = 1000;

    // Registers each of the four that has no template yet.
    static void EnsureRegistered();

    static Engine::GameObject* BuildAdvertisement(Engine::GameObject* parent);
    static Engine::GameObject* BuildBanner(Engine::GameObject* parent);
    static Engine::GameObject* BuildInterstitial(Engine::GameObject* parent);
    static Engine::GameObject* BuildRewardedVideo(Engine::GameObject* parent);
};

} // namespace Vesk::Advertisement
