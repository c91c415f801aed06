// The ad rules on the game's HUD with the simulated ad back-end and the real rate dialog: which
// popup follows a won level from the end-of-level table, the interstitial gate for players who see
// ads and for those who don't, rewarded videos and the "No Videos" notice, the once-per-level
// record, the level a completion belongs to, the creation steps and the music during an ad.
#include "game/hud/rules/LevelPopupRules.h"

#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Screen.h"
#include "engine/ui/widgets/Button.h"
#include "framework/BaseBehaviour.h"
#include "framework/IAlertService.h"
#include "framework/IAudioService.h"
#include "framework/advertisement/AdvertisementManager.h"
#include "framework/advertisement/DummyInsterstitial.h"
#include "framework/advertisement/DummyRewardedVideo.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/TermKeys.h"
#include "framework/serialization/JsonPrefs.h"
#include "framework/serialization/JsonSerializer.h"
#include "framework/ui/rateus/RateUs.h"
#include "framework/ui/rateus/RateUsPrefsData.h"
#include "framework/ui/rateus/RateUsView.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/KindNumbers.h"
#include "game/data/progress/PlayerData.h"
#include "game/hud/popups/ShopPopupView.h"
#include "game/hud/popups/ShopSections.h"
#include "game/hud/popups/SubscriptionPopupView.h"
#include "game/hud/rules/LevelPopupRulePrefsData.h"
#include "game/hud/rules/LevelPopupRuleType.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Vesk::Quillo;
using Vesk::Advertisement::AdvertisementManager;
using Vesk::Advertisement::InterstitialRequest;
using Vesk::Advertisement::RewardRequest;
using Vesk::Serialization::JsonPrefs;
using Lines = std::vector<std::string>;

namespace {

// The rows most cases use: {Rate: [5, 12]}, {VIP: [8]}, {Interstitial: [10]}.
constexpr const char* IntroductionRows =
    R"([{"Type":1,"IDs":[5,12]},{"Type":2,"IDs":[8]},{"Type":3,"IDs":[10]}])";
// The journal line for an ad shown by the end-of-level rules. It has the same form as the listener
// in MakeScene writes: "interstitial ", then the request's tag.
const std::string LevelCompleteAd = "interstitial " + std::string(InterstitialPopupRule::LevelCompleteTag);

// Stands in for the scene's music: remembers its master mute.
class FakeAudio : public Vesk::BaseBehaviour, public Vesk::IAudioService {
public:
    // Public, so a test can set the starting state directly and read what the rules made of it.
    bool muteMaster = false;
    bool MuteSfx() const override { return false; }
    void SetMuteSfx(bool) override {}
    bool MuteMaster() const override { return muteMaster; }
    void SetMuteMaster(bool mute) override { muteMaster = mute; }
    void PlaySfx(int) override {}
    void Play(int) override {}
};

// Stands in for the alert toast: remembers each notice with its kind.
class FakeAlert : public Vesk::BaseBehaviour, public Vesk::IAlertService {
public:
    Lines notices;
    // Records the bare message, while the overload below puts the kind in front. An expected
    // "Warning: ..." therefore also proves which overload was called.
    void Show(const std::string& message, std::shared_ptr<Engine::Sprite>) override {
        notices.push_back(message);
    }
    void Show(const std::string& message, Vesk::AlertType type) override {
        notices.push_back(Engine::EnumName(type) + ": " + message);
    }
};

// Runs the real rules and journals what the player would see. A case goes in a fixed order:
// Configure, then purchases and settings, then MakeScene, then the action, then Take to compare
// the whole journal.
class LevelPopupRulesTest : public Testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A fixed portrait size keeps layout the same from run to run. TearDown clears it again so
        // that it does not leak into other tests.
        Engine::Screen::SetSize(540, 960);
    }
    void TearDown() override {
        // The configuration is a static instance that would otherwise outlive the test and feed
        // its rows to the next one.
        GameConfiguration::ResetForTests();
        HudFixture::TearDown();
        Engine::Screen::ClearSize();
    }

    // The configuration: the end-of-level rows as JSON, and the two switches the VIP and shop
    // rules read.
    static void Configure(const std::string& rows, bool hasVIP = true, bool hasIAPBoostSystem = true) {
        Vesk::Serialization::JsonSerializer json;
        // The rows are spliced in as they stand, so they must be a complete JSON array.
        // Configure("[]") yields {"EndOfLevelPopups":[],"HasVIP":true,"HasIAPBoostSystem":true}.
        GameConfiguration::SetInstanceForTests(json.Deserialize<GameConfigurationData>(
            "{\"EndOfLevelPopups\":" + rows + ",\"HasVIP\":" + (hasVIP ? "true" : "false") +
            ",\"HasIAPBoostSystem\":" + (hasIAPBoostSystem ? "true" : "false") + "}"));
    }
    // A clean world, store and player between the cases of a table.
    void ResetWorld() {
        // Goes through the virtual TearDown and SetUp, so the configuration and the store go too,
        // and each case has to call Configure and MakeScene again. Until then the scene pointers
        // below still refer to the old world. The journal is emptied after the teardown, which
        // drops anything written during it.
        TearDown();
        Journal.clear();
        SetUp();
    }
    static void SetLevel(int32_t id) { PlayerData::Level().Data()->ID = id; }

    // The game scene's pieces the rules talk to, in the order the game makes them, then the rules
    // with the player on level. backend: the ad back-end's template, empty for the simulated one.
    void MakeScene(int32_t level, const std::string& backend = "") {
        // Must come before the rules are created, because their creation depends on the level: the
        // rate check is armed at 21 but not at 20.
        SetLevel(level);
        Scene = HudScene::Build([] { return true; });
        Ads = Engine::GameObject::Create("Ads")->AddComponent<AdvertisementManager>(backend);
        auto* rateRect = Engine::RectTransform::Create("RateUs");
        Rate = rateRect->GetGameObject().AddComponent<Vesk::UI::RateUs>(
            Vesk::UI::RateUsView::Build(&rateRect->GetGameObject()));
        Audio = Engine::GameObject::Create("Audio")->AddComponent<FakeAudio>();
        Notices = Engine::GameObject::Create("Alert")->AddComponent<FakeAlert>();
        Rules = Engine::GameObject::Create("LevelPopupRules")->AddComponent<LevelPopupRules>();

        // The journal is fed by the Showed events, so it lists ads that really went up, not
        // requests. A request that is completed without an ad leaves only its "completed" line.
        Ads->InterstitialAdShowed.Add([this](Vesk::Advertisement::InterstitialRequestPtr request) {
            Journal.push_back("interstitial " + Tag(request->Data()));
        });
        Ads->RewardedVideoAdShowed.Add([this](Vesk::Advertisement::RewardRequestPtr request) {
            Journal.push_back("video " + Tag(request->Data()));
        });
        Rate->Showed.Add([this] { Journal.push_back("rate"); });
        // Other popup types pass through without a line, so a journal can be empty although some
        // other popup was opened.
        Scene.Popups->Showed.Add([this](Engine::Component* popup) {
            if (dynamic_cast<SubscriptionPopupView*>(popup)) Journal.push_back("vip");
            if (dynamic_cast<ShopPopupView*>(popup)) Journal.push_back("shop");
        });
    }

    static std::string Tag(const std::any& data) {
        // The pointer form of any_cast yields null on another type instead of throwing, so a
        // request with no text tag is journalled as "-".
        const auto* text = std::any_cast<std::string>(&data);
        return text ? *text : "-";
    }
    Vesk::Advertisement::InterstitialRequestPtr Replay(const std::string& tag = "replay") {
        // The tag is captured by value because the callback can run long after this helper has
        // returned, for instance when an ad is closed.
        return std::make_shared<InterstitialRequest>(tag,
                                                     [this, tag] { Journal.push_back("completed " + tag); });
    }
    Vesk::Advertisement::RewardRequestPtr Video(const std::string& tag = "continue") {
        // Both outcomes write a line, so an empty journal proves that neither callback ran.
        return std::make_shared<RewardRequest>(
            tag, 1.f, [this, tag] { Journal.push_back("paid " + tag); },
            [this, tag] { Journal.push_back("unpaid " + tag); });
    }
    // What the step brought, then forgotten.
    Lines Take() {
        Lines taken = std::move(Journal);
        // A moved-from vector is valid but its content is unspecified; clearing it guarantees that
        // the next step starts empty.
        Journal.clear();
        return taken;
    }
    // Reads the saved record through JsonPrefs rather than asking the rules, so it checks what was
    // actually stored.
    static std::vector<int32_t> Shown() { return JsonPrefs::Read<LevelPopupRulePrefsData>()->IDs; }

    template <class T> static T* Only() {
        // Null stands for none as well as for more than one, so a non-null result proves there is
        // exactly one.
        auto all = Engine::World::FindObjectsOfType<T>();
        return all.size() == 1 ? all.front() : nullptr;
    }
    template <class T> static void PressClose(T* panel) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(panel, nullptr);
        panel->GetGameObject().FindChild("CloseButton")->template GetComponent<Engine::Button>()->Press();
    }

    AdvertisementManager* Ads = nullptr;
    Vesk::UI::RateUs* Rate = nullptr;
    FakeAudio* Audio = nullptr;
    FakeAlert* Notices = nullptr;
    // Hides the fixture's fake of the same name: in these tests Rules is the real component,
    // reached through a pointer.
    LevelPopupRules* Rules = nullptr;
    Lines Journal;
};

enum class Ask { Won, Replay };

// Expected is the complete journal for the step, in order; an empty list means that nothing was
// shown and no callback ran.
struct Step {
    int32_t Level;
    Ask What;
    Lines Expected;
};

// Plays its steps in one world, so the levels recorded by earlier steps influence later ones and
// the order of a table matters.
class EndOfLevelTable : public LevelPopupRulesTest {
protected:
    void Play(const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + ": level " + std::to_string(step.Level) +
                         (step.What == Ask::Won ? " won" : " replayed"));
            // Only the player's level changes between steps; the rules and their record of shown
            // levels stay.
            SetLevel(step.Level);
            if (step.What == Ask::Won)
                Rules->LevelCompleted();
            else
                Rules->ShowInterstitial(Replay());
            EXPECT_EQ(Take(), step.Expected);
        }
    }
};

// Level 5 asks for a rating once; its second win finds 5 on record and gets the ad gate instead.
// Level 6 lies inside the table without a row, so a win brings nothing. Level 10 has an
// interstitial row. Level 13 is past 12, so the gate applies to wins and replays, whereas a replay
// on 12 is still inside the table and completes without an ad.
TEST_F(EndOfLevelTable, TheIntroductionRowsDecideUpToTheirLastLevelAndTheGateAfterIt) {
    Configure(IntroductionRows);
    MakeScene(1);
    // 12 is the largest ID over all rows, although it stands in the first one.
    EXPECT_EQ(Rules->LastLevelID(), 12);
    Play({
        {5, Ask::Won, {"rate"}},
        {5, Ask::Won, {LevelCompleteAd}},
        {6, Ask::Won, {}},
        {8, Ask::Won, {"vip"}},
        {10, Ask::Won, {LevelCompleteAd}},
        {12, Ask::Won, {"rate"}},
        {13, Ask::Won, {LevelCompleteAd}},
        {6, Ask::Replay, {"completed replay"}},
        {12, Ask::Replay, {"completed replay"}},
        {13, Ask::Replay, {"interstitial replay"}},
    });
    // Level 10 is absent because an interstitial row does not use up its level; the rate and VIP
    // rows do.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{5, 8, 12}));
}

TEST_F(EndOfLevelTable, AnEmptyTableGatesEveryLevelFromTheFirst) {
    // With no rows the last level is -1, so even level 0 counts as past the table and gets the
    // gate.
    Configure("[]");
    MakeScene(0);
    EXPECT_EQ(Rules->LastLevelID(), -1);
    EXPECT_EQ(Rules->LastLevelID(), -1) << "an empty table is looked up again and stays empty";
    Play({
        {0, Ask::Won, {LevelCompleteAd}},
        {0, Ask::Replay, {"interstitial replay"}},
        {3, Ask::Won, {LevelCompleteAd}},
    });
}

TEST_F(EndOfLevelTable, OnlyTheFirstRowNamingALevelCounts) {
    struct Case {
        const char* Name;
        const char* Rows;
        Lines Expected;
    };
    // Level 7 stands in both rows of each case, so only their order can decide. A None row still
    // counts as the match: it ends the search, and neither the later rate row nor the gate gets a
    // turn.
    const Case cases[] = {
        {"interstitial row first", R"([{"Type":3,"IDs":[7]},{"Type":1,"IDs":[7]}])", {LevelCompleteAd}},
        {"rate row first", R"([{"Type":1,"IDs":[7]},{"Type":3,"IDs":[7]}])", {"rate"}},
        {"a None row does nothing", R"([{"Type":0,"IDs":[7]},{"Type":1,"IDs":[7]}])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetWorld();
        Configure(c.Rows);
        MakeScene(7);
        Rules->LevelCompleted();
        EXPECT_EQ(Take(), c.Expected);
    }
}

TEST_F(EndOfLevelTable, ARatedAppGetsTheGateAndUsesUpNoLevel) {
    Vesk::UI::RateUsPrefsData rated;
    rated.IsAppRated = true;
    // Saved before MakeScene builds the rate dialog, so the scene starts with a player who has
    // already rated.
    JsonPrefs::Save(rated);
    Configure(IntroductionRows);
    MakeScene(5);
    Rules->LevelCompleted();
    EXPECT_EQ(Take(), (Lines{LevelCompleteAd}));
    // Level 5 has a rate row, but the dialog never came up, so the level must not be recorded as
    // shown.
    EXPECT_EQ(Shown(), std::vector<int32_t>{});
}

// The play screen runs the rules a moment after the success popup's bar has filled; a press on
// Next in that moment has already moved the level record on, so the screen hands over the level
// it read when the bar completed.
TEST_F(EndOfLevelTable, TheRulesRunForTheLevelThatWasWonEvenWhenTheRecordHasMovedOn) {
    struct Case {
        const char* Name;
        int32_t Current;
        std::optional<int32_t> Won;
        Lines Expected;
        std::vector<int32_t> Shown;
    };
    // A level that is handed over wins against the record, for choosing the row and for marking
    // it. With the record on 6, handing over 5 gives the rate dialog and stores 5, while reading
    // the record finds no row for 6. In the last case the record's 13 would have led to the gate,
    // but 12 still has its rate row.
    const Case cases[] = {
        {"level 5 handed over, record already on 6", 6, 5, {"rate"}, {5}},
        {"level 5 handed over, record still on 5", 5, 5, {"rate"}, {5}},
        {"the current level read, record on 5", 5, std::nullopt, {"rate"}, {5}},
        {"the current level read, record already on 6", 6, std::nullopt, {}, {}},
        {"level 12 handed over, record on 13 (past the table)", 13, 12, {"rate"}, {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetWorld();
        Configure(IntroductionRows);
        MakeScene(c.Current);
        if (c.Won)
            Rules->LevelCompleted(*c.Won);
        else
            Rules->LevelCompleted();
        EXPECT_EQ(Take(), c.Expected);
        EXPECT_EQ(Shown(), c.Shown);
    }
}

class AdFreePlayers : public LevelPopupRulesTest {};

TEST_F(AdFreePlayers, VipRemoveAdsAndAdminGetNoInterstitialButStillTheirVideos) {
    struct Case {
        const char* Name;
        std::function<void()> Make;
    };
    // Three independent ways to be free of interstitials. Each is applied to a fresh player, so no
    // case can pass because of the one before it.
    const Case cases[] = {
        {"VIP", [] { PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Weekly); }},
        {"remove-ads", [] { PlayerData::Purchase().SetIsRemoveAds(true); }},
        {"admin mode", [] { PlayerData::SettingsData().SetAdminMode(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetWorld();
        Configure(IntroductionRows);
        // Has to run after ResetWorld, which replaces the player, and before MakeScene, so that
        // the rules are created for a player who is already ad-free.
        c.Make();
        MakeScene(13);
        Rules->LevelCompleted();
        EXPECT_EQ(Take(), Lines{}) << "past the table";
        // The record stays on 13 while 10 is handed over, so this goes through the table's
        // interstitial row instead of the gate past the table. Both ways have to respect the
        // ad-free state.
        Rules->LevelCompleted(10);
        EXPECT_EQ(Take(), Lines{}) << "an interstitial row";
        Rules->ShowInterstitial(Replay());
        // The callback still has to run: whoever asked for the ad waits for it before going on, so
        // skipping the ad must not swallow it.
        EXPECT_EQ(Take(), (Lines{"completed replay"})) << "completed at once";
        Rules->ShowRewardedVideo(Video());
        EXPECT_EQ(Take(), (Lines{"video continue"}));
        // Looks for the panel itself as well, since the journal only knows what the ad manager
        // announced.
        EXPECT_EQ(Only<Vesk::Advertisement::DummyInsterstitial>(), nullptr);
    }
}

class Videos : public LevelPopupRulesTest {};

TEST_F(Videos, NoVideoReadyShowsTheWarningAndRunsNeitherCallback) {
    Configure(IntroductionRows);
    // Declared before MakeScene so that the capture is already active when the ad manager is
    // created.
    Testing::LogCapture log; // the missing back-end is logged by the ad manager
    MakeScene(13, "NoSuchBackend");
    Rules->ShowRewardedVideo(Video());
    // Gives a delayed callback time to show up before the journal is expected to be empty.
    RunFrames(2);
    EXPECT_EQ(Take(), Lines{});
    const std::string notice =
        Vesk::Localization::LocalizationManager::Terms()[Vesk::Localization::TermKeys::NoVideos];
    // Without this check a missing term would let the next comparison pass on a notice with no
    // text.
    EXPECT_FALSE(notice.empty());
    EXPECT_EQ(Notices->notices, (Lines{"Warning: " + notice}));

    // Level 13 is past the table and this player sees ads, so the level and the purchases would
    // allow one. Only the absent back-end explains the immediate completion.
    Rules->ShowInterstitial(Replay());
    EXPECT_EQ(Take(), (Lines{"completed replay"})) << "no interstitial ready either: completed at once";
}

TEST_F(Videos, AReadyVideoIsShownAtAnyLevelAndPaysWhenWatched) {
    Configure(IntroductionRows);
    MakeScene(2); // inside the table: videos know no level test
    Rules->ShowRewardedVideo(Video());
    // Taking the journal here proves that nothing is paid when the video merely appears; the
    // payment must come from the part below.
    EXPECT_EQ(Take(), (Lines{"video continue"}));
    // Runs the video for 8.1 seconds before closing it, which counts as watched here: "paid" is
    // journalled and "unpaid" is not.
    RunSeconds(8.1f);
    PressClose(Only<Vesk::Advertisement::DummyRewardedVideo>());
    EXPECT_EQ(Take(), (Lines{"paid continue"}));
    EXPECT_EQ(Notices->notices, Lines{});
}

class AdSound : public LevelPopupRulesTest {};

TEST_F(AdSound, TheMusicIsMutedWhileAnAdIsOnScreenUnlessThePlayerMutedIt) {
    struct Case {
        const char* Name;
        bool PlayerMuted;
        bool Video;
        bool During;
        bool After;
    };
    // During is true in each row, since an ad silences the music whatever the player chose. After
    // equals PlayerMuted: the state from before the ad is restored, so a player who had muted the
    // music does not get it back.
    const Case cases[] = {
        {"interstitial, music on", false, false, true, false},
        {"video, music on", false, true, true, false},
        {"interstitial, player muted", true, false, true, true},
        {"video, player muted", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetWorld();
        Configure(IntroductionRows);
        PlayerData::SettingsData().SetMuteMaster(c.PlayerMuted);
        MakeScene(13);
        // MakeScene creates a new FakeAudio that starts unmuted, so the state has to be set
        // afterwards, and before the ad, for the rules to find it.
        Audio->muteMaster = c.PlayerMuted; // as the level controller sets it from the settings
        if (c.Video) {
            Rules->ShowRewardedVideo(Video());
            EXPECT_EQ(Audio->muteMaster, c.During);
            // Closed without waiting, unlike the interstitial below; the mute has to end with the
            // ad whether or not the video paid.
            PressClose(Only<Vesk::Advertisement::DummyRewardedVideo>());
        } else {
            Rules->ShowInterstitial(Replay());
            EXPECT_EQ(Audio->muteMaster, c.During);
            RunSeconds(5.1f);
            PressClose(Only<Vesk::Advertisement::DummyInsterstitial>());
        }
        EXPECT_EQ(Audio->muteMaster, c.After);
        // The ad may mute only the audio service. If the setting were changed too, the player's
        // choice would be lost once it was saved.
        EXPECT_EQ(PlayerData::SettingsData().MuteMaster(), c.PlayerMuted)
            << "the player's setting is untouched";
    }
}

class RulesCreation : public LevelPopupRulesTest {};

TEST_F(RulesCreation, PastLevelTwentyTheRateCheckIsArmedAndTheStaleKeyGoes) {
    struct Case {
        int32_t Level;
        bool Armed;
    };
    // The two sides of the limit: level 20 leaves the rate check unarmed and the key in place,
    // level 21 arms the check and removes the key.
    for (const Case& c : {Case{20, false}, Case{21, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.Level));
        ResetWorld();
        Configure(IntroductionRows);
        // Written after ResetWorld, which starts a new store, and before MakeScene, because the
        // key is handled while the rules are being created.
        Engine::PlayerPrefs::SetString(LevelPopupRules::StaleRateUsKey, "5");
        MakeScene(c.Level);
        EXPECT_EQ(Vesk::UI::RateUs::IsInitialized(), c.Armed);
        EXPECT_EQ(Engine::PlayerPrefs::HasKey(LevelPopupRules::StaleRateUsKey), !c.Armed);
    }
}

TEST_F(RulesCreation, AdsHeardAfterTheRulesAreGoneTouchNothing) {
    Configure(IntroductionRows);
    MakeScene(13);
    Engine::Destroy(&Rules->GetGameObject());
    // The frame lets the destruction take effect. From here on Rules must not be used, which is
    // why the ad is requested from the manager directly.
    RunFrames(1);
    Ads->ShowInterstitial(Replay());
    // The ad would mute the music if the rules were still subscribed, so an unmuted service shows
    // that their handlers went with them.
    EXPECT_FALSE(Audio->muteMaster);
}

TEST_F(RulesCreation, TheWrapperHandsOutTheSceneRulesAsTheGameSceneAddsThem) {
    Configure(IntroductionRows);
    MakeScene(13);
    // Game is the fixture's fake controller, but the rules passed in are the real ones from
    // MakeScene.
    auto* wrapper = Engine::GameObject::Create("Wrapper")->AddComponent<Wrapper>(Game, *Rules);
    // The cast makes both sides ILevelPopupRules pointers, so the comparison is about the same
    // interface object.
    EXPECT_EQ(&wrapper->LevelRules(), static_cast<ILevelPopupRules*>(Rules));
    // A call through the interface reaches the real rules: 13 is past the table's 12, so the gate
    // shows its ad.
    wrapper->LevelRules().LevelCompleted(13);
    EXPECT_EQ(Take(), (Lines{LevelCompleteAd}));
}

class VipRule : public LevelPopupRulesTest {};

TEST_F(VipRule, TheOfferComesOnTheFirstWinOfItsLevelAndLaterOnlyThoseItHasNothingForGetTheGate) {
    struct Case {
        const char* Name;
        bool Vip;
        bool Admin;
        bool HasVIP;
        Lines Later;
    };
    // The first win brings the offer in all four cases, even with VIP switched off; only Later
    // differs. A player who could still buy gets nothing more on this level, while the others fall
    // through to the gate. The gate then shows an ad only to the player with VIP switched off,
    // because VIP and admin players are ad-free.
    const Case cases[] = {
        {"a player who sees ads", false, false, true, {}},
        {"VIP switched off", false, false, false, {LevelCompleteAd}},
        {"a VIP player (the gate shows nothing)", true, false, true, {}},
        {"admin mode (the gate shows nothing)", false, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetWorld();
        Configure(IntroductionRows, c.HasVIP);
        if (c.Vip) PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
        PlayerData::SettingsData().SetAdminMode(c.Admin);
        MakeScene(8);
        Rules->LevelCompleted();
        EXPECT_EQ(Take(), (Lines{"vip"})) << "the first win of level 8";
        EXPECT_TRUE(Scene.Popups->IsGlassClosing()) << "the offer closes on a tap outside it";
        // Closes the offer so that the second win starts without an open popup.
        Scene.Popups->Close();
        Rules->LevelCompleted();
        EXPECT_EQ(Take(), c.Later);
        // Two wins leave a single entry, so the level is not recorded again when the gate takes
        // over.
        EXPECT_EQ(Shown(), std::vector<int32_t>{8});
    }
}

class ShopRule : public LevelPopupRulesTest {};

TEST_F(ShopRule, TheShopComesOncePerLevelOrTheGateWithoutInAppBoosters) {
    struct Case {
        const char* Name;
        bool HasIAPBoostSystem;
        Lines First;
        Lines Later;
        std::vector<int32_t> Shown;
    };
    // With boosters on, the shop uses up level 9 and a second win brings nothing. With them off
    // the rule passes to the gate and records nothing, so each win gets an ad. Level 9 is also the
    // last level of this table, so the ad comes from the shop rule's fallback and not from being
    // past the table.
    const Case cases[] = {
        {"in-app boosters on", true, {"shop"}, {}, {9}},
        {"in-app boosters off", false, {LevelCompleteAd}, {LevelCompleteAd}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetWorld();
        Configure(R"([{"Type":4,"IDs":[9]}])", true, c.HasIAPBoostSystem);
        MakeScene(9);
        Rules->LevelCompleted();
        EXPECT_EQ(Take(), c.First);
        if (c.HasIAPBoostSystem) {
            // The shop was opened last, so it is at the back; the cast gives null if another popup
            // is there.
            auto* shop = dynamic_cast<ShopPopupView*>(Scene.Popups->GetPopups().back());
            ASSERT_NE(shop, nullptr);
            EXPECT_FALSE(Scene.Popups->IsGlassClosing()) << "the shop stays on a tap outside it";
            EXPECT_EQ(shop->Types(), GetShopItemTypes());
        }
        Rules->LevelCompleted();
        EXPECT_EQ(Take(), c.Later);
        EXPECT_EQ(Shown(), c.Shown);
    }
}

// Needs only a world and a temporary preference store, so the record is tested without a HUD or
// rules. The store is a member and therefore lives as long as the test.
class RuleRecord : public Testing::WorldFixture {
protected:
    Testing::TempPrefsStore _store;
};

TEST_F(RuleRecord, TheShownLevelsAreKeptUnderTheirKeyAndEachIsMarkedOnce) {
    // The key and the JSON below are written out in full because they are the saved format. A
    // renamed type or field that changed them would fail here instead of silently losing players'
    // records.
    EXPECT_EQ(JsonPrefs::Key<LevelPopupRulePrefsData>(), "VeskQuilloLevelPopupRulePrefsData");
    EXPECT_EQ(JsonPrefs::Read<LevelPopupRulePrefsData>()->IDs, std::vector<int32_t>{}) << "fresh";
    EXPECT_TRUE(LevelPopupRulePrefsData::MarkShown(5));
    // The return value tells whether the level is new: the first call for 5 stores it, the second
    // changes nothing, and the stored text ends as [5,8] without a duplicate.
    EXPECT_FALSE(LevelPopupRulePrefsData::MarkShown(5));
    EXPECT_TRUE(LevelPopupRulePrefsData::MarkShown(8));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("VeskQuilloLevelPopupRulePrefsData"), R"({"IDs":[5,8]})");
}

TEST(LevelPopupRuleTypes, EachKindButNoneNamesItsRuleAndTheTableIsTheDataRoomsRange) {
    using T = LevelPopupRuleType;
    struct Case {
        T Kind;
        const std::type_info* Rule;
    };
    // A new kind of rule needs a row here, along with its entry in the enum's table.
    const Case cases[] = {
        {T::None, nullptr},
        {T::Rate, &typeid(RatePopupRule)},
        {T::VIP, &typeid(VIPPopupRule)},
        {T::Interstitial, &typeid(InterstitialPopupRule)},
        {T::Shop, &typeid(ShopPopupRule)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumName(c.Kind));
        const auto& attribute = Engine::GetEnumEntry(c.Kind).Info;
        if (!c.Rule) {
            EXPECT_EQ(attribute.Create, nullptr);
            // None has no factory, so the checks below, which call it, must be skipped.
            continue;
        }
        ASSERT_NE(attribute.Create, nullptr);
        EXPECT_TRUE(attribute.Names(*c.Rule));
        auto rule = attribute.Create();
        // Dereferencing makes typeid report the object's dynamic type, so this proves which rule
        // the factory really built and not just what the entry claims.
        EXPECT_EQ(typeid(*rule), *c.Rule);
    }
    // Ties the enum's table to the number range kept with the player data; a kind added to one but
    // not the other fails here.
    EXPECT_TRUE(TableIsRange(Engine::EnumInfo<T>::Table, KindNumbers<T>::Range));
}

} // namespace
