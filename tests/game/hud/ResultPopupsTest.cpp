// The level-end popups as the play screen drives them, on the fixed clock: the reward bar's
// reveals against the collected share, the keys flying into the treasure chest and its shake,
// the one-time treasure bubble, and the game-over popup's choice between Continue and Skip.
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/core/Canvas.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/serialization/JsonPrefs.h"
#include "framework/serialization/JsonSerializer.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/rewards/LevelRewardItem.h"
#include "game/hud/results/GameOverPopupView.h"
#include "game/hud/results/LevelProgress.h"
#include "game/hud/results/LevelRewardPanel.h"
#include "game/hud/results/SuccessPopupView.h"
#include "game/hud/results/SuccessProgressHeightAdjuster.h"
#include "game/hud/results/SuccessTreasureInfoPrefsData.h"
#include "tests/game/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Vesk::Quillo;
using Vesk::Localization::LocalizationManager;

namespace {

// Opens the success and game-over popups in the test HUD, feeds them scores, rewards and keys, and
// advances the fixed clock to check what has happened by a given moment. ShowSuccess connects the
// fixture's Revealed and Completions to the reward bar; a test then runs frames and reads the
// outcome through the small helpers for marks, fill, gauge and chest holder. Reward number i,
// counted from 0, belongs to unit 5 + i of the bar, and it is revealed when a step of the fill
// stands at that unit. The last two tests check single components on plain rects, without a popup.
constexpr const char* NotifySound = "DummyAudioService Play index = 33.";

// The expected numbers in the tests rest on the default configuration: nine units, rewards from
// unit 5 on, two continues. A test that needs other values swaps the instance itself.
// Configuration and time scale are global, so TearDown puts both back whatever a test has set.
class ResultPopups : public Testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Goes in before StartHud, so that the HUD starts on the default values.
        GameConfiguration::SetInstanceForTests(std::make_unique<GameConfigurationData>());
        StartHud();
    }
    void TearDown() override {
        // One test runs at twenty times the speed; left in place, that scale would carry over into
        // the tests after it.
        Engine::Time::SetTimeScale(1);
        GameConfiguration::ResetForTests();
        HudFixture::TearDown();
    }

    // One reward item per kind, as the reward icons asset lists them.
    static std::vector<LevelRewardItem> Items(std::initializer_list<LevelRewardType> types) {
        std::vector<LevelRewardItem> items;
        for (LevelRewardType type : types) {
            LevelRewardItem item;
            item.RewardType = type;
            // Only keys get a sprite of their own and the other kinds share the shuffle icon, so
            // the tests tell rewards apart by type and not by picture.
            item.SpriteName = type == LevelRewardType::Key ? "IconKey" : "IconShuffle";
            items.push_back(item);
        }
        return items;
    }
    // The pointers refer to the elements of the vector passed in and own nothing, so they are
    // valid only while that vector lives and does not grow.
    static std::vector<const LevelRewardItem*> Pointers(const std::vector<LevelRewardItem>& items) {
        std::vector<const LevelRewardItem*> pointers;
        for (const LevelRewardItem& item : items)
            pointers.push_back(&item);
        return pointers;
    }

    // The success popup as the play screen opens it: keys held before this level on the chest,
    // the rewards on the bar, then the fill started.
    SuccessPopupView* ShowSuccess(const std::vector<LevelRewardItem>& items, int32_t score, int32_t maxScore,
                                  int32_t keysBefore = 0) {
        auto* popup = Scene.Popups->Show<SuccessPopupView>(false);
        // Both handlers are added before the bar gets its score, so no reveal can come too early
        // to be recorded. No frames are run here: the caller can check the popup as it opens and
        // then decide how far to advance the clock.
        popup->SuccessProgress()->Rewarded.Add([this](LevelRewardType type) { Revealed.push_back(type); });
        popup->SuccessProgress()->Completed.Add([this] { ++Completions; });
        popup->UpdateProgress(score, maxScore);
        popup->CollectCounter()->SetValue(score);
        popup->SuccessProgress()->InitializeRewards(Pointers(items));
        popup->TreasureButton()->SetKeyCount(keysBefore);
        return popup;
    }

    // The index counts from 0 while the messages count marks from 1, so mark 5 is child 4. A
    // mark's first child is its face, which IsLit reads; a reward icon is a further child, which
    // is why HasIcon asks for more than one.
    static Engine::GameObject* Mark(SuccessPopupView* popup, int index) {
        return popup->SuccessProgress()->BorderContainer()->Child(static_cast<size_t>(index));
    }
    // A mark is lit once its face has turned white.
    static bool IsLit(SuccessPopupView* popup, int index) {
        auto* face = Mark(popup, index)->Child(0)->GetComponent<Engine::Image>();
        return face->GetColor().r > 0.99f && face->GetColor().b > 0.99f;
    }
    static bool HasIcon(SuccessPopupView* popup, int index) { return Mark(popup, index)->ChildCount() > 1; }
    static float Fill(SuccessPopupView* popup) {
        return popup->SuccessProgress()->ProgressImage()->FillAmount();
    }
    // The button's own image serves as the gauge, filled to keys held over three: 2 keys read
    // 0.667, 3 keys read 1, and opening the chest brings it back to 0.
    static float Gauge(SuccessPopupView* popup) {
        return popup->TreasureButton()->GetComponent<Engine::Image>()->FillAmount();
    }
    // The shake turns the button's parent and not the button, so the angle has to be read here.
    static Engine::Transform& Holder(SuccessPopupView* popup) {
        return popup->TreasureButton()->GetGameObject().Parent()->GetTransform();
    }

    // Holds the rewards in the order they were revealed. Neither this list nor the counter below
    // is cleared when a new popup opens, so a test that opens several has to reset what it
    // compares.
    std::vector<LevelRewardType> Revealed;
    int Completions = 0;
};

// 50 / 90 equals 5 / 9, which is just unit 5 of nine. The shuffle stands there and is paid; the
// hammer on unit 6 and the key on unit 7 stay beyond the end of the fill.
TEST_F(ResultPopups, FiftyOfNinetyRevealsTheFirstOfThreeRewardsOnly) {
    const auto items = Items({LevelRewardType::Shuffle, LevelRewardType::Hammer, LevelRewardType::Key});
    SuccessPopupView* popup = ShowSuccess(items, 50, 90);
    // Both buttons start at scale 0 and are checked again at scale 1 below, once the bar has
    // completed.
    EXPECT_EQ(popup->ReplayButton()->GetTransform().LocalScale().x, 0);
    EXPECT_EQ(popup->NextButton()->GetTransform().LocalScale().x, 0);
    // The icons stand on marks 5, 6 and 7 (children 4 to 6), nowhere else.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(HasIcon(popup, i), i >= 4 && i <= 6) << "mark " << i + 1;
    ASSERT_NE(popup->SuccessProgress()->Panel(LevelRewardType::Shuffle), nullptr);
    ASSERT_NE(popup->SuccessProgress()->Panel(LevelRewardType::Hammer), nullptr);
    // Keys fly to the treasure chest instead of adding up on a panel, so they get none.
    EXPECT_EQ(popup->SuccessProgress()->Panel(LevelRewardType::Key), nullptr);
    EXPECT_EQ(popup->SuccessProgress()->Panel(LevelRewardType::Shuffle)->Text()->GetText(), "+0");

    // The fill takes one second. The remaining 0.6 s leaves time for the two buttons to reach full
    // size.
    RunSeconds(1.6f);
    EXPECT_NEAR(Fill(popup), 50.f / 90.f, 1e-4f);
    EXPECT_EQ(Revealed, std::vector<LevelRewardType>{LevelRewardType::Shuffle});
    EXPECT_EQ(popup->SuccessProgress()->Panel(LevelRewardType::Shuffle)->Text()->GetText(), "+1");
    EXPECT_EQ(popup->SuccessProgress()->Panel(LevelRewardType::Hammer)->Count(), 0);
    EXPECT_TRUE(IsLit(popup, 4));
    EXPECT_FALSE(IsLit(popup, 5));
    // Completed is raised when the fill reaches its target, even though this bar stops well short
    // of full.
    EXPECT_EQ(Completions, 1);
    EXPECT_NEAR(popup->ReplayButton()->GetTransform().LocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(popup->NextButton()->GetTransform().LocalScale().x, 1, 1e-3f);
    EXPECT_EQ(popup->CollectCounter()->DisplayedValue(), 50);
}

// A score above the maximum is capped: 120 / 90 would be 1.33, yet the fill ends at 1. Units 5 to
// 9 take the first five of the alternating items, which puts shuffles on 5, 7 and 9 and hammers on
// 6 and 8, hence the counts of 3 and 2.
TEST_F(ResultPopups, AFullBarRevealsFiveRewardsAndSkipsThoseBeyondItsMarks) {
    const auto items = Items({LevelRewardType::Shuffle, LevelRewardType::Hammer, LevelRewardType::Shuffle,
                              LevelRewardType::Hammer, LevelRewardType::Shuffle, LevelRewardType::Hammer,
                              LevelRewardType::Shuffle});
    // Capturing starts before the popup opens, because the warnings come while the rewards are
    // placed on the bar and not during the fill.
    Testing::LogCapture log;
    SuccessPopupView* popup = ShowSuccess(items, 120, 90);
    // Rewards 6 and 7 would stand on marks 10 and 11: the bar has 9, so they get no icon.
    EXPECT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 2u);
    for (int i = 4; i < 9; ++i)
        EXPECT_TRUE(HasIcon(popup, i)) << "mark " << i + 1;
    RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(Fill(popup), 1);
    EXPECT_EQ(Revealed.size(), 5u);
    EXPECT_EQ(popup->SuccessProgress()->Panel(LevelRewardType::Shuffle)->Count(), 3);
    EXPECT_EQ(popup->SuccessProgress()->Panel(LevelRewardType::Hammer)->Count(), 2);
    for (int i = 4; i < 9; ++i)
        EXPECT_TRUE(IsLit(popup, i)) << "mark " << i + 1;
}

// Eight rewards from unit 5 on take units 5 to 12, so the key comes last, on a unit that is
// reached only when the fill is at 1.
TEST_F(ResultPopups, ARewardWhoseUnitHasNoMarkIsStillRevealed) {
    // A bar of nine marks with a configuration of twelve units: the twelfth unit has no mark.
    Vesk::Serialization::JsonSerializer json;
    auto popupItems = Items({LevelRewardType::Shuffle, LevelRewardType::Hammer, LevelRewardType::Shuffle,
                             LevelRewardType::Hammer, LevelRewardType::Shuffle, LevelRewardType::Hammer,
                             LevelRewardType::Shuffle, LevelRewardType::Key});
    auto* popup = Scene.Popups->Show<SuccessPopupView>(false);
    // Swapped in after Show and before the rewards are placed, so the bar keeps its nine marks
    // while the rewards are counted in twelfths. ShowSuccess does both steps in one call, which is
    // why this test makes the calls itself.
    GameConfiguration::SetInstanceForTests(json.Deserialize<GameConfigurationData>(
        "{\"SuccessProgressUnitCount\":12,\"LevelRewardStartingUnit\":5}"));
    popup->SuccessProgress()->Rewarded.Add([this](LevelRewardType type) { Revealed.push_back(type); });
    popup->SuccessProgress()->InitializeRewards(Pointers(popupItems));
    popup->TreasureButton()->SetKeyCount(0);
    popup->UpdateProgress(1, 1);
    RunSeconds(1.6f);
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // revealed.
    ASSERT_FALSE(Revealed.empty());
    EXPECT_EQ(Revealed.back(), LevelRewardType::Key); // unit 12, no mark to light
    EXPECT_EQ(popup->TreasureButton()->KeyCount(), 1);
}

// The fill eases out as 1 - (1 - t)^2 over one second: t = 1/3 gives 5/9, t = 2/3 gives 8/9 and t
// = 1 gives 1. A step reveals the unit it stands at and does not catch up on those it jumped over,
// so the rewards on units 6 and 7 are lost and three of the five remain.
TEST_F(ResultPopups, AUnitPassedOverBetweenTwoStepsIsNotRevealed) {
    // Frames of a third of a second: the fill goes 0.556, 0.889, 1 (units 5, 8, 9).
    Engine::Time::SetTimeScale(20);
    const auto items = Items({LevelRewardType::Shuffle, LevelRewardType::Hammer, LevelRewardType::Shuffle,
                              LevelRewardType::Hammer, LevelRewardType::Shuffle});
    SuccessPopupView* popup = ShowSuccess(items, 90, 90);
    // Five frames of a third of a second make 1.67 s, enough for the three steps of the fill.
    RunFrames(5);
    EXPECT_FLOAT_EQ(Fill(popup), 1);
    EXPECT_EQ(Revealed.size(), 3u);
    EXPECT_TRUE(IsLit(popup, 4));
    EXPECT_FALSE(IsLit(popup, 5));
    EXPECT_FALSE(IsLit(popup, 6));
    EXPECT_TRUE(IsLit(popup, 7));
    EXPECT_TRUE(IsLit(popup, 8));
}

// With a maximum of 0 a plain division would give NaN for 0 / 0 and infinity for 7 / 0. The bar
// has to show 0 without a score and 1 with one, and it completes once in both cases.
TEST_F(ResultPopups, ALevelWithoutAMaximumScoreGivesAnEmptyOrAFullBar) {
    struct Case {
        const char* Name;
        int32_t Score;
        float Fill;
    };
    const Case cases[] = {{"nothing collected", 0, 0.f}, {"something collected", 7, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Completions = 0;
        SuccessPopupView* popup = ShowSuccess(Items({LevelRewardType::Shuffle}), c.Score, 0);
        RunSeconds(1.2f);
        EXPECT_FALSE(std::isnan(Fill(popup)));
        EXPECT_FLOAT_EQ(Fill(popup), c.Fill);
        EXPECT_EQ(Completions, 1);
        // Each case closes its popup and gives the close a frame before the next case opens a new
        // one.
        Scene.Popups->Close();
        RunFrames(1);
    }
}

// Two keys and the one won make three, the count that fills the gauge and lets the chest open. A
// press before the fill has ended neither raises Click nor spends the keys.
TEST_F(ResultPopups, TheThirdKeyShakesTheChestAndAPressAfterTheFillOpensIt) {
    SuccessPopupView* popup = ShowSuccess(Items({LevelRewardType::Key}), 90, 90, 2);
    int opened = 0;
    popup->TreasureButton()->Click.Add([&] { ++opened; });
    RunFrames(1);
    EXPECT_NEAR(Gauge(popup), 2.f / 3.f, 1e-5f);
    EXPECT_FALSE(popup->TreasureButton()->IsShaking());

    // The 0.6 s has to cover the 0.33 s until the fill reaches unit 5 and the key's flight after
    // it, yet end before the fill does. Otherwise the press below would not meet a bar that is
    // still filling.
    RunSeconds(0.6f); // the key arrives at 5/9, a third of the way into the fill
    ASSERT_TRUE(popup->SuccessProgress()->IsFilling());
    EXPECT_EQ(popup->TreasureButton()->KeyCount(), 3);
    EXPECT_FLOAT_EQ(Gauge(popup), 1);
    EXPECT_TRUE(popup->TreasureButton()->IsShaking());
    // Still filling: a press does nothing yet.
    Tap(popup->TreasureButton());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(popup->TreasureButton()->KeyCount(), 3);

    // This brings the total to 1.2 s, past the end of the fill, and only then is the chest armed.
    RunSeconds(0.6f);
    EXPECT_TRUE(popup->TreasureButton()->Armed());
    // The holder should be turned when the press comes, so that the angle of 0 afterwards shows
    // that opening straightens it.
    RunSeconds(0.05f); // mid-swing
    Tap(popup->TreasureButton());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(popup->TreasureButton()->KeyCount(), 0);
    EXPECT_FLOAT_EQ(Gauge(popup), 0);
    EXPECT_FALSE(popup->TreasureButton()->IsShaking());
    EXPECT_FLOAT_EQ(Holder(popup).LocalRotationZ(), 0);
    // An empty chest does not open again.
    Tap(popup->TreasureButton());
    EXPECT_EQ(opened, 1);
}

// Four keys are already more than the three needed, so the shake runs from the first frame and the
// fifth key lands while it is under way. The upper limit on the angle would catch turns that add
// up if a second shake joined the first.
TEST_F(ResultPopups, AFifthKeyKeepsOneShakeRunning) {
    SuccessPopupView* popup = ShowSuccess(Items({LevelRewardType::Key}), 90, 90, 4);
    RunFrames(1);
    EXPECT_TRUE(popup->TreasureButton()->IsShaking());
    RunSeconds(1.2f);
    EXPECT_EQ(popup->TreasureButton()->KeyCount(), 5);
    EXPECT_TRUE(popup->TreasureButton()->IsShaking());
    // One cycle is three quick turns, a rest and one more: 1.4 s, each turn within 15 degrees.
    float widest = 0;
    // At 60 frames a second, 84 frames are 1.4 s, one whole cycle. The widest turn therefore falls
    // inside the window wherever in the cycle it begins, while a much shorter window could lie in
    // the rest.
    for (int frame = 0; frame < 84; ++frame) {
        RunFrames(1);
        widest = std::max(widest, std::abs(Holder(popup).LocalRotationZ()));
    }
    EXPECT_GT(widest, 3.f);
    EXPECT_LE(widest, TreasureButton::ShakeDegrees + 0.01f);
}

// The log is captured across both popups, so a final count of one means that the second made no
// sound. The second starts with one key, as a player would after the first level.
TEST_F(ResultPopups, TheFirstKeyEverOpensTheTreasureBubbleWithTheNotifySoundOnce) {
    Testing::LogCapture log;
    SuccessPopupView* first = ShowSuccess(Items({LevelRewardType::Key}), 90, 90);
    EXPECT_FALSE(first->InfoPopup()->GetGameObject().ActiveSelf());
    RunSeconds(1.2f);
    EXPECT_TRUE(first->InfoPopup()->GetGameObject().ActiveSelf());
    EXPECT_NEAR(first->InfoPopup()->GetTransform().LocalScale().x, 1, 1e-3f);
    EXPECT_EQ(log.Count(NotifySound), 1u);
    EXPECT_TRUE(Vesk::Serialization::JsonPrefs::Read<SuccessTreasureInfoPrefsData>()->Activated);
    // The storage name is fixed here as text: under another name, flags that players have already
    // saved would not be found.
    EXPECT_EQ(Vesk::Serialization::JsonPrefs::Key<SuccessTreasureInfoPrefsData>(),
              "VeskQuilloSuccessTreasureInfoPrefsData");
    // A tap puts it away.
    Tap(first->InfoPopup());
    EXPECT_FALSE(first->InfoPopup()->GetGameObject().ActiveSelf());
    Scene.Popups->Close();
    RunFrames(1);

    SuccessPopupView* second = ShowSuccess(Items({LevelRewardType::Key}), 90, 90, 1);
    RunSeconds(1.2f);
    EXPECT_EQ(second->TreasureButton()->KeyCount(), 2);
    EXPECT_FALSE(second->InfoPopup()->GetGameObject().ActiveSelf());
    EXPECT_EQ(log.Count(NotifySound), 1u);
}

// The subscription is set before the popup opens because the panel is decided while the rewards
// are set up. No frame runs before the check, and 10 of 90 would only reach unit 1, so the panel
// does not depend on a reveal.
TEST_F(ResultPopups, AVipGetsItsPanelWhenTheLevelPaysMoreThanKeys) {
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
    struct Case {
        const char* Name;
        std::vector<LevelRewardItem> Items;
        bool VipPanel;
    };
    const Case cases[] = {{"keys only", Items({LevelRewardType::Key}), false},
                          {"a booster", Items({LevelRewardType::Key, LevelRewardType::Hammer}), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SuccessPopupView* popup = ShowSuccess(c.Items, 10, 90);
        Engine::GameObject* panels = popup->SuccessProgress()->RewardPanelContainer();
        EXPECT_EQ(panels->FindChild(std::string(SuccessProgress::VipPanelTemplate)) != nullptr, c.VipPanel);
        Scene.Popups->Close();
        RunFrames(1);
    }
}

// Continue shows while the count is below two, so 0 and 1 offer it while 2 and 3 offer Skip. One
// popup goes through all the cases, so UpdateAppear has to hide the other button as well as show
// the right one.
TEST_F(ResultPopups, GameOverOffersContinueUntilTheContinuesAreUsedUp) {
    // The table is written for a limit of two; with another default its rows would mean nothing,
    // so the test stops here.
    ASSERT_EQ(GameConfiguration::Instance().LevelContinueCount(), 2);
    struct Case {
        int32_t Count;
        bool Continue;
        std::string_view Term;
    };
    const Case cases[] = {{0, true, GameOverPopupView::ContinueTerm},
                          {1, true, GameOverPopupView::ContinueTerm},
                          {2, false, GameOverPopupView::SkipTerm},
                          {3, false, GameOverPopupView::SkipTerm}};
    auto* popup = Scene.Popups->Show<GameOverPopupView>(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Count);
        popup->UpdateAppear(c.Count);
        EXPECT_EQ(popup->ContinueButton()->GetGameObject().ActiveSelf(), c.Continue);
        EXPECT_EQ(popup->SkipButton()->GetGameObject().ActiveSelf(), !c.Continue);
        EXPECT_EQ(popup->Description()->GetText(), LocalizationManager::Terms()[c.Term]);
        // Checked separately because two empty texts would also pass the comparison above.
        EXPECT_FALSE(popup->Description()->GetText().empty());
    }
    EXPECT_NE(popup->ReplayButton(), nullptr);
}

// The height is the width over nine: 720 gives 80 and 900 gives 100, whatever height was set
// before. Adding the component adjusts the rect at once, a later change of width is picked up
// within a frame, and the width itself is left alone.
TEST_F(ResultPopups, TheHeightAdjusterKeepsTheBarNineTimesAsWideAsHigh) {
    auto* rect = Engine::RectTransform::Create("Bar", &Scene.Canvas->GetGameObject());
    rect->SetSizeDelta({720, 20});
    rect->GetGameObject().AddComponent<SuccessProgressHeightAdjuster>(rect);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 80);
    rect->SetSizeDelta({900, 20});
    RunFrames(1);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 100);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 900);
}

// The share handed to LevelProgress has to arrive unchanged on the image it was constructed with.
TEST_F(ResultPopups, LevelProgressSetsItsBordersFill) {
    auto* rect = Engine::RectTransform::Create("Progress", &Scene.Canvas->GetGameObject());
    auto* border = rect->GetGameObject().AddComponent<Engine::Image>();
    rect->GetGameObject().AddComponent<LevelProgress>(border)->FillAmount(0.25f);
    EXPECT_FLOAT_EQ(border->FillAmount(), 0.25f);
}

} // namespace
