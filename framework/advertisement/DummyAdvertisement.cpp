/*
 * Plays the part of an ad network by instantiating fake-ad templates and turning their events into
 * the base class's reports. A show call stores the panel, subscribes to its Closed event and
 * reports the ad as showed; the outcome follows later, when Closed is raised, with the request
 * captured at show time. If the template yields no component, a show ends at once as ShowFailed,
 * without a showed report.
 */
#include "framework/advertisement/DummyAdvertisement.h"

#include "engine/core/Templates.h"
#include "framework/advertisement/DummyAdTemplates.h"
#include "framework/advertisement/DummyBanner.h"
#include "framework/advertisement/DummyInsterstitial.h"
#include "framework/advertisement/DummyRewardedVideo.h"

#include <memory>
#include <string>

namespace Vesk::Advertisement {

// Both loads are empty in this class and readiness is constant, so a show does not depend on Init
// having run.
void DummyAdvertisement::Init() {
    LoadInterstitial();
    LoadRewardedVideo();
}

void DummyAdvertisement::LoadBanner() {
    DummyAdTemplates::EnsureRegistered();
    auto* banner = Engine::Templates::Instantiate<DummyBanner>(std::string(DummyAdTemplates::BannerName));
    if (!banner) return; // a project's own template without a banner on it: no banner to report
    _banner = Engine::Ref<DummyBanner>(banner);
    // The fake ads live at the top of the scene, apart from this back-end, so they hold it weakly.
    Engine::Ref<DummyAdvertisement> self(this);
    _bannerClickToken = banner->Click.Add([self] {
        if (self) self->OnBannerAdResult(BannerResult::Clicked);
    });
    OnBannerAdResult(BannerResult::Loaded);
}

void DummyAdvertisement::HideBanner() {
    DummyBanner* banner = _banner.Get();
    // Empty when no banner was loaded; hiding then does nothing.
    if (!banner) return;
    banner->Click.Remove(_bannerClickToken);
    banner->Destruct();
}

void DummyAdvertisement::ShowInterstitial(InterstitialRequestPtr request) {
    _insterstitialRequest = request;
    DummyAdTemplates::EnsureRegistered();
    auto* panel =
        Engine::Templates::Instantiate<DummyInsterstitial>(std::string(DummyAdTemplates::InterstitialName));
    if (!panel) {
        // Readiness promised an ad; the caller still hears how it ended.
        OnInterstitialAdResult(InterstitialResult::ShowFailed, request);
        return;
    }
    _interstitial = Engine::Ref<DummyInsterstitial>(panel);
    // Each panel reports with the request it was shown for, even if another show came meanwhile.
    Engine::Ref<DummyAdvertisement> self(this);
    // The handler needs its own token to unsubscribe, but Add returns it only after the handler
    // has been built. The shared cell lets the handler read the value assigned afterwards; a plain
    // copy would stay 0.
    auto token = std::make_shared<Engine::EventToken>(0);
    *token = panel->Closed.Add([self, panel, request, token](InterstitialResult result) {
        panel->Closed.Remove(*token);
        if (self) self->Interstitial_Closed(panel, request, result);
    });
    OnInterstitialAdShowed(request);
}

void DummyAdvertisement::Interstitial_Closed(DummyInsterstitial* panel, InterstitialRequestPtr request,
                                             InterstitialResult result) {
    // An older panel can close after a newer show. With panels A then B, closing A must leave the
    // reference on B, so it is reset only on a match.
    if (_interstitial.Get() == panel) _interstitial.Reset();
    OnInterstitialAdResult(result, std::move(request));
}

void DummyAdvertisement::ShowRewardedVideo(RewardRequestPtr request) {
    _reward = request;
    DummyAdTemplates::EnsureRegistered();
    auto* panel =
        Engine::Templates::Instantiate<DummyRewardedVideo>(std::string(DummyAdTemplates::RewardedVideoName));
    // ShowFailed goes out with the request, so the caller is not left waiting for a Closed event
    // that no panel will raise.
    if (!panel) {
        OnRewardedVideoAdResult(RewardedResult::ShowFailed, request);
        return;
    }
    _rewardedVideo = Engine::Ref<DummyRewardedVideo>(panel);
    Engine::Ref<DummyAdvertisement> self(this);
    auto token = std::make_shared<Engine::EventToken>(0);
    *token = panel->Closed.Add([self, panel, request, token](RewardedResult result) {
        panel->Closed.Remove(*token);
        if (self) self->RewardedVideo_Closed(panel, request, result);
    });
    OnRewardedVideoAdShowed(request);
}

void DummyAdvertisement::RewardedVideo_Closed(DummyRewardedVideo* panel, RewardRequestPtr request,
                                              RewardedResult result) {
    if (_rewardedVideo.Get() == panel) _rewardedVideo.Reset();
    OnRewardedVideoAdResult(result, std::move(request));
}

} // namespace Vesk::Advertisement
