// The closable popup bases on the popup stack: the pop-in from 80 % with and without a scale
// tweener, the close button, and the earn popup's star burst turning with the game's clock and
// pulsing between 0.7 and full size.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/tweener/ScaleTweener.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/hud/popups/ClosedPopupView.h"
#include "game/hud/popups/EarnItemPopupView.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

// Shows three small popups through a real PopupManager on a bare canvas, so that the popup bases
// can be checked without the game's scene. SetUp registers a template for each popup, and the
// templates decide what a popup is given: neither button nor tweener, a button with a half-second
// tweener, or a star burst. The tests then run time forward by set amounts and read scales and
// angles at chosen moments.
class PlainPopup : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Testing.PlainPopup")
    explicit PlainPopup(Engine::Button* close) : ClosedPopupView(close) {}
};

// Adds nothing to its base. It is a type of its own because Show picks the popup by type, and its
// template supplies the button and the tweener.
class GrowingPopup : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Testing.GrowingPopup")
    explicit GrowingPopup(Engine::Button* close) : ClosedPopupView(close) {}
};

class StarPopup : public EarnItemPopupView {
public:
    QUILLO_TYPE_NAME("Testing.StarPopup")
    StarPopup(Engine::Button* close, Engine::GameObject* burst) : EarnItemPopupView(close, burst) {}
    // Only stores what it is given and does not call the base, so the test can look at the
    // parameters afterwards.
    void Initialize(std::vector<std::any> parameters) override { Parameters = std::move(parameters); }
    std::vector<std::any> Parameters;
};

class PopupBases : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Engine::Templates::Register("PlainPopup", [](Engine::GameObject* parent) {
            auto* root = Engine::RectTransform::Create("PlainPopup", parent);
            root->GetGameObject().AddComponent<PlainPopup>(nullptr);
            return &root->GetGameObject();
        });
        Engine::Templates::Register("GrowingPopup", [](Engine::GameObject* parent) {
            auto* root = Engine::RectTransform::Create("GrowingPopup", parent);
            Engine::Button* close = Engine::UiFactory::CreateButton(&root->GetGameObject(), "Close", "X");
            // Added before the popup component, so the tweener is already on the object when the
            // popup comes up.
            root->GetGameObject().AddComponent<Vesk::Tweener::ScaleTweener>()->SetDuration(0.5f);
            root->GetGameObject().AddComponent<GrowingPopup>(close);
            return &root->GetGameObject();
        });
        Engine::Templates::Register("StarPopup", [](Engine::GameObject* parent) {
            auto* root = Engine::RectTransform::Create("StarPopup", parent);
            auto* burst = Engine::RectTransform::Create("Burst", &root->GetGameObject());
            root->GetGameObject().AddComponent<StarPopup>(nullptr, &burst->GetGameObject());
            return &root->GetGameObject();
        });
        _canvas = Engine::UiFactory::CreateCanvas("Screen");
        auto* rect = Engine::RectTransform::Create("Popups", &_canvas->GetGameObject());
        rect->Stretch();
        _popups = rect->GetGameObject().AddComponent<Vesk::UI::PopupManager>();
    }
    void TearDown() override {
        // Templates outlive a test, being registered for the whole process, so each name from
        // SetUp is taken out again before the next SetUp registers it. A popup added there needs
        // its name here too.
        for (const char* name : {"PlainPopup", "GrowingPopup", "StarPopup"})
            Engine::Templates::Unregister(name);
        HeadlessFixture::TearDown();
    }
    Engine::Canvas* _canvas = nullptr;
    Vesk::UI::PopupManager* _popups = nullptr;
};

TEST_F(PopupBases, WithoutAScaleTweenerThePopupStaysAtEightyPercent) {
    auto* popup = _popups->Show<PlainPopup>(false);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, ClosedPopupView::OpeningScale);
    EXPECT_EQ(popup->CloseButton(), nullptr);
    // Only its own code closes it.
    popup->OnClose();
    RunFrames(1);
    EXPECT_TRUE(_popups->GetPopups().empty());
}

TEST_F(PopupBases, AScaleTweenerGrowsItToFullSizeAndTheCloseButtonClosesIt) {
    auto* popup = _popups->Show<GrowingPopup>(false);
    EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, ClosedPopupView::OpeningScale);
    // Half of the 0.5 s tween: from 0.8 to 1 the middle is 0.9, and the bounds leave 0.05 on
    // either side. The next 0.3 s brings the total to 0.55 s, just past the end.
    RunSeconds(0.25f);
    const float halfway = popup->GetTransform().LocalScale().x;
    EXPECT_GT(halfway, 0.85f);
    EXPECT_LT(halfway, 0.95f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 1);
    int closed = 0;
    popup->Closed.Add([&] { ++closed; });
    popup->CloseButton()->Press();
    RunFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(_popups->GetPopups().empty());
}

TEST_F(PopupBases, TheStarBurstTurnsWithTheGamesClockAndPulses) {
    RunSeconds(2); // the burst's angle counts from the game's start, not the popup's
    Testing::LogCapture log;
    auto* first = _popups->Show<StarPopup>(false);
    RunFrames(1);
    // The Earn sound (26), once, on the popup's first frame; the scene has no audio manager.
    EXPECT_EQ(log.Count("DummyAudioService Play index = 26."), 1u);
    EXPECT_NEAR(first->StarBurst()->GetTransform().LocalScale().x, EarnItemPopupView::BurstStartScale, 0.01f);
    EXPECT_TRUE(first->IsPulsing());
    // The pulse takes 1.5 s to grow from 0.7 to 1 and another 1.5 s to shrink back, so the two
    // waits cover one full beat.
    RunSeconds(1.5f);
    EXPECT_NEAR(first->StarBurst()->GetTransform().LocalScale().x, 1, 0.02f);
    RunSeconds(1.5f);
    EXPECT_NEAR(first->StarBurst()->GetTransform().LocalScale().x, EarnItemPopupView::BurstStartScale, 0.02f);
    auto* second = _popups->Show<StarPopup>(false);
    RunFrames(2);
    // Five degrees a second, counted from the game's start. A little over 5 s have passed, so both
    // bursts stand just beyond -25 degrees. Counted from its own opening, the first would be near
    // -15 and the second near 0.
    const float expected = -5.f * Engine::Time::GameTime();
    EXPECT_NEAR(first->StarBurst()->GetTransform().LocalRotationZ(), expected, 0.2f);
    EXPECT_NEAR(second->StarBurst()->GetTransform().LocalRotationZ(), expected, 0.2f);
    EXPECT_LT(expected, -25.f); // clockwise
    second->Initialize({7, std::string("Asset")});
    EXPECT_EQ(second->Parameters.size(), 2u);
}

TEST_F(PopupBases, ClosingTheEarnPopupStopsItsPulse) {
    auto* popup = _popups->Show<StarPopup>(false);
    RunFrames(2);
    ASSERT_TRUE(popup->IsPulsing());
    // The raw pointer must not be followed once the popup is destroyed. The Ref can still be
    // asked, and it turns false when its object is gone.
    Engine::Ref<StarPopup> held(popup);
    _popups->Close();
    RunFrames(2);
    EXPECT_FALSE(held);
}

} // namespace
