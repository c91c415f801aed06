// The fake ads drawn headless over a stand-in game screen, checked on a few pixels and pressed
// with the pointer. Pictures: <build>/test-screenshots/DummyBanner.png, DummyInterstitial.png,
// DummyRewardedVideo.png.
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/advertisement/AdvertisementManager.h"
#include "framework/advertisement/DummyBanner.h"
#include "framework/advertisement/DummyInsterstitial.h"
#include "framework/advertisement/DummyRewardedVideo.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk::Advertisement;

namespace {

// Each test starts with the same screen: a game button under an ad manager, with presses and
// results written as text into one log. An ad press and a press that reached the game are
// therefore told apart by comparing that log with the exact expected lines.
class DummyAdScreens : public ::Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // A game screen under the ads: the sky and a big button in the middle.
        Engine::Canvas* canvas = Engine::UiFactory::CreateCanvas("Game");
        auto* sky = Engine::RectTransform::Create("Sky", &canvas->GetGameObject());
        sky->Stretch();
        auto* image = sky->GetGameObject().AddComponent<Engine::Image>();
        image->SetSprite(Engine::Sprite::Load("Background"));
        _gameButton = Engine::UiFactory::CreateButton(&canvas->GetGameObject(), "Play", "Play");
        _gameButton->Click.Add([this] { _log.push_back("game button"); });

        _ads = Engine::GameObject::Create("Ads")->AddComponent<AdvertisementManager>();
        // Banner results include the one reported on loading, so a test that looks only at presses
        // has to clear the log first. Rewarded video results are not logged here.
        _ads->BannerAdResult.Add(
            [this](BannerResult result) { _log.push_back("banner " + Engine::EnumName(result)); });
        _ads->InterstitialAdResult.Add([this](InterstitialResult result, InterstitialRequestPtr) {
            _log.push_back("interstitial " + Engine::EnumName(result));
        });
    }

    // Lets a countdown run in quarter-second frames: the same game time in far fewer drawn frames.
    static void Skip(float seconds) {
        // The step count is rounded up: 5.25 s takes 21 steps and 2.5 s takes 10. A quarter is
        // exact in binary, so subtracting it leaves no small remainder that would add a step for
        // these lengths.
        for (float left = seconds; left > 0; left -= 0.25f)
            Engine::World::Step(0.25);
    }

    // The weights 3, 6 and 1 add up to 10, so white gives 255 and black gives 0, and thresholds
    // can be read on the usual 0 to 255 scale.
    static int Luma(SDL_Color c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }
    static bool Yellowish(SDL_Color c) { return c.r > 200 && c.g > 150 && c.b < 120; }
    // Blue is compared with red rather than with a fixed level, so white and grey do not pass
    // however bright they are.
    static bool Bluish(SDL_Color c) { return c.b > c.r + 60; }

    // A press and release at a screen point, a frame each.
    void Tap(Engine::Vector2 at) {
        Engine::Input::InjectPointerDown(at);
        RunFrames(1);
        Engine::Input::InjectPointerUp(at);
        RunFrames(1);
    }
    // The object must carry a RectTransform, since the result of the lookup is used unchecked.
    static Engine::Vector2 CentreOf(Engine::GameObject* object) {
        return object->GetComponent<Engine::RectTransform>()->WorldRect().Center();
    }

    AdvertisementManager* _ads = nullptr;
    Engine::Button* _gameButton = nullptr;
    std::vector<std::string> _log;
};

TEST_F(DummyAdScreens, BannerLiesAlongTheBottomAndATapOnItIsAClick) {
    _ads->LoadBanner();
    RunFrames(2);
    SaveScreenshot("DummyBanner");

    // 0.09 * 960 is 86.4, cut to 86. Screen y grows upwards from the bottom edge, so the points
    // below sit at y 43 and 78 inside the banner and at 92 just above it.
    const int height = static_cast<int>(0.09f * FrameHeight); // 86 pixels
    EXPECT_GT(Luma(PixelAtScreen(6, height / 2)), 235) << "the banner's light face, left of its icon";
    EXPECT_TRUE(Bluish(PixelAtScreen(FrameWidth - 20, height / 2))) << "its blue Open button";
    EXPECT_TRUE(Yellowish(PixelAtScreen(9, height - 8))) << "the Ad badge";
    // The column is the same as in the first check, so the drop in brightness between y 43 and y
    // 92 marks the banner's upper edge.
    EXPECT_LT(Luma(PixelAtScreen(6, height + 6)), 235) << "the game above the banner";

    auto* banner = Engine::World::FindObjectOfType<DummyBanner>();
    ASSERT_NE(banner, nullptr);
    // Drops the line written when the banner loaded, leaving only what the tap causes.
    _log.clear();
    Tap(CentreOf(banner->GetGameObject().FindChild("View")));
    EXPECT_EQ(_log, (std::vector<std::string>{"banner Clicked"}));
}

TEST_F(DummyAdScreens, InterstitialCoversTheGameAndClosesByItsButtonOnceCountedDown) {
    // The banner is loaded first so that the end of the test can check that it comes back into
    // view.
    _ads->LoadBanner();
    _ads->ShowInterstitial(std::make_shared<InterstitialRequest>(std::string("LevelEnd")));
    RunFrames(1);
    auto* panel = Engine::World::FindObjectOfType<DummyInsterstitial>();
    ASSERT_NE(panel, nullptr);
    Engine::GameObject* close = panel->GetGameObject().FindChild("CloseButton");
    EXPECT_FALSE(close->ActiveSelf());

    // A press anywhere lands on the ad, not on the game beneath.
    _log.clear();
    // The game button would log its own line if the press went through, and the ad would log a
    // result if it took the press as a close. The empty log rules out both.
    Tap(CentreOf(&_gameButton->GetGameObject()));
    EXPECT_EQ(_log, std::vector<std::string>{});

    // The interstitial counts down from five seconds, so 5.25 s passes the end with a margin.
    Skip(5.25f);
    RunFrames(1);
    ASSERT_TRUE(close->ActiveSelf());
    SaveScreenshot("DummyInterstitial");

    EXPECT_TRUE(Yellowish(PixelAtScreen(29, FrameHeight - 43))) << "the Ad badge in the top-left corner";
    EXPECT_GT(Luma(PixelAtScreen(60, 480)), 230) << "the white card of the creative";
    Engine::Vector2 closeAt = CentreOf(close);
    SDL_Color button = PixelAtScreen(static_cast<int>(closeAt.x), static_cast<int>(closeAt.y) + 20);
    EXPECT_LT(std::abs(button.r - button.b), 50) << "the grey round close button";

    _log.clear();
    Tap(closeAt);
    EXPECT_EQ(_log, (std::vector<std::string>{"interstitial Closed"}));
    // No further frame is needed here, because Tap has already run one after the release and the
    // panel is removed in it.
    EXPECT_EQ(Engine::World::FindObjectOfType<DummyInsterstitial>(), nullptr);
    RunFrames(1);
    EXPECT_GT(Luma(PixelAtScreen(6, 40)), 235) << "the banner shows again once the interstitial has gone";
}

TEST_F(DummyAdScreens, RewardedVideoShowsItsCountdownAndCloseButtonFromTheStart) {
    _ads->ShowRewardedVideo(std::make_shared<RewardRequest>(std::string("Continue"), 1.f));
    // Far less than the video's eight seconds, so the picture is taken while the countdown is
    // still running.
    Skip(2.5f);
    RunFrames(1);
    SaveScreenshot("DummyRewardedVideo");

    auto* video = Engine::World::FindObjectOfType<DummyRewardedVideo>();
    ASSERT_NE(video, nullptr);
    // Unlike the interstitial, whose button stays inactive until its time is up, the video offers
    // it while time is left.
    EXPECT_TRUE(video->GetGameObject().FindChild("CloseButton")->ActiveSelf());
    EXPECT_TRUE(Yellowish(PixelAtScreen(29, FrameHeight - 43))) << "the Ad badge";
    EXPECT_LT(Luma(PixelAtScreen(84, 770)), 70) << "the dark picture of the video";
}

} // namespace
