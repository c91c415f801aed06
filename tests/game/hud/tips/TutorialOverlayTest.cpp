// The tips' speech bubble and glows on the fixed clock: when a tap counts, where the bubble grows
// from, and how the glows fade and go.
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/TermKeys.h"
#include "game/hud/tips/BoosterTutorialGlow.h"
#include "game/hud/tips/EmptyTutorialOverlay.h"
#include "game/hud/tips/ItemTutorialOverlay.h"
#include "game/hud/tips/TimerTutorialGlow.h"
#include "game/hud/tips/TipTemplates.h"
#include "game/hud/tips/TutorialTileGlow.h"
#include "tests/game/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vesk::Quillo;

namespace {

// Each test gets a HUD scene with the tip templates registered and drives it by pointer events and
// the fixed clock, so every wait is an exact stretch of game time.
class TutorialOverlayTest : public Testing::HudFixture {
protected:
    // The templates are registered before any test can call Open, which looks them up by name. The
    // one frame gives the canvas its place before positions are measured against it.
    void SetUp() override {
        HudFixture::SetUp();
        TipTemplates::Register();
        Scene = HudScene::Build([] { return true; });
        RunFrames(1); // the canvas is laid over the screen
    }

    // Instantiates the template registered under T's short type name as a child of the canvas and
    // aims it at the target straight away. A missing template is recorded with EXPECT, since
    // ASSERT cannot be used in a function that returns a value; the caller then gets null.
    template <class T> T* Open(Engine::Vector3 at = {0, 0, 0}) {
        T* overlay = Engine::Templates::Instantiate<T>(std::string(T::ShortTypeName()),
                                                       &Scene.Canvas->GetGameObject());
        EXPECT_NE(overlay, nullptr);
        if (overlay) overlay->UpdateView(at);
        return overlay;
    }
    void TapScreen() {
        PressAt({0, 0, 0});
        ReleaseAt({0, 0, 0});
    }
};

TEST_F(TutorialOverlayTest, ATapDuringTheOpeningDoesNothingAndOneAfterItRaisesClickOnce) {
    Testing::LogCapture log;
    auto* overlay = Open<ItemTutorialOverlay>();
    int clicks = 0;
    overlay->Click().Add([&] { ++clicks; });
    EXPECT_EQ(log.Count("DummyAudioService Play index = 33."), 1u) << "the Notify sound, once";
    // Read before any time has run, so the popup still has its closed height.
    EXPECT_FLOAT_EQ(overlay->Inner()->Popup()->GetTransform().LocalScale().y, TutorialOverlay::ClosedScale.y);
    // The taps fall about 0.3, 0.5 and 0.7 seconds after the opening began. The first two must be
    // dropped and only the third counted, which puts the end of the opening between 0.5 and 0.7
    // seconds.
    RunSeconds(0.3f);
    TapScreen();
    RunSeconds(0.2f);
    TapScreen(); // still opening
    EXPECT_EQ(clicks, 0);
    RunSeconds(0.2f);
    TapScreen();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(overlay->Inner()->Popup()->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(overlay->Inner()->Popup()->GetTransform().LocalScale().y, 1);
}

// The bubble is put together by hand instead of through Open, because IsClosedOutside has to be
// set in the parts handed over when the component is added.
TEST_F(TutorialOverlayTest, ABubbleNotClosedFromOutsideNeverRaisesClick) {
    auto* root = Engine::RectTransform::Create("Bubble", &Scene.Canvas->GetGameObject());
    root->Stretch();
    root->GetGameObject().AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0));
    root->GetGameObject().AddComponent<Engine::Button>();
    auto* popup = Engine::RectTransform::Create("Popup", &root->GetGameObject());
    TutorialOverlay::Parts parts;
    parts.Popup = popup;
    parts.IsClosedOutside = false;
    auto* overlay = root->GetGameObject().AddComponent<EmptyTutorialOverlay>(parts);
    int clicks = 0;
    overlay->Click().Add([&] { ++clicks; });
    overlay->UpdateView({0, 0, 0});
    // The opening gets a full second, so a tap that raises nothing is due to IsClosedOutside and
    // not to a bubble that is still growing.
    RunSeconds(1);
    TapScreen();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(overlay->TakesTap());
}

TEST_F(TutorialOverlayTest, TheBubbleGrowsFromTheTargetsXBetweenItsAnchors) {
    auto* overlay = Open<EmptyTutorialOverlay>();
    Engine::RectTransform* popup = overlay->Popup();
    Engine::Camera& camera = MainCamera();
    // The orthographic size is half the height of the view, so doubling it and multiplying by the
    // aspect gives the width in world units. With a width of 10 and anchors at 0.1 and 0.9, left
    // and right are both 4.
    const float w = camera.Aspect() * camera.OrthographicSize() * 2;
    const float left = w * (0.5f - popup->AnchorMin().x);
    const float right = w * (popup->AnchorMax().x - 0.5f);
    struct Case {
        float X;
        float Pivot;
    };
    // The pivot runs linearly from 0 at the left anchor to 1 at the right one. With both reaches
    // at 4, a target at -2 gives (-2 + 4) / 8 = 0.25. The centre gives 0.5 only because the
    // anchors lie evenly about the middle.
    for (const Case c : {Case{-left, 0.f}, Case{right, 1.f}, Case{0.f, 0.5f}, Case{-left * 0.5f, 0.25f}}) {
        overlay->SetPivotX({c.X, 1, 0});
        EXPECT_NEAR(popup->Pivot().x, c.Pivot, 1e-5f) << c.X;
    }
    // Opened at a target, the bubble's rim stays put and its arrow stands over the target.
    RunSeconds(1);
    // Measured only after the opening has ended, as the rectangle would otherwise include the
    // growing scale. The second measurement waits just as long.
    const Engine::Rect before = popup->WorldRect();
    overlay->UpdateView({1.f, -2.f, 0});
    RunSeconds(1);
    EXPECT_NEAR(popup->WorldRect().x, before.x, 1e-3f);
    EXPECT_NEAR(popup->WorldRect().width, before.width, 1e-3f);
    EXPECT_NEAR(overlay->Arrow()->GetTransform().Position().x, 1.f, 1e-4f);
    // A transform's position is the position of its pivot, so a rim that stays put while the pivot
    // moves puts the transform itself at x = 1.
    EXPECT_NEAR(popup->GetTransform().Position().x, 1.f, 1e-4f) << "the pivot is at the target's x";
}

TEST_F(TutorialOverlayTest, ABubbleWithNoRoomOnItsSideGoesToTheOtherSideOfItsTarget) {
    const float top = MainCamera().OrthographicSize();
    struct Case {
        float TargetY;
        bool Flipped;
    };
    // The second target stands 0.4 units under the top edge, too little room for the bubble above
    // it, so the bubble has to go below.
    for (const Case c : {Case{0, false}, Case{top - 0.4f, true}}) {
        auto* overlay = Open<ItemTutorialOverlay>({0.5f, c.TargetY, 0});
        overlay->SetText(
            Vesk::Localization::LocalizationManager::Terms()[Vesk::Localization::TermKeys::IntroduceStone]);
        RunSeconds(1);
        TutorialOverlay* bubble = overlay->Inner();
        if (c.Flipped) SaveScreenshot("TipBubbleFlipped"); // for a look: the arrow points up at the target
        EXPECT_EQ(bubble->IsFlipped(), c.Flipped) << c.TargetY;
        const Engine::Rect rect = bubble->Popup()->WorldRect();
        EXPECT_LE(rect.y + rect.height, top + 1e-3f) << "the bubble stays on the screen";
        const float arrowY = bubble->Arrow()->GetTransform().Position().y;
        // Comparing two booleans covers both cases in one line: the arrow must be under the target
        // when flipped and must not be when it is not.
        EXPECT_EQ(arrowY < c.TargetY, c.Flipped) << "the arrow stands between the bubble and the target";
        EXPECT_EQ(rect.y + rect.height * 0.5f < c.TargetY, c.Flipped);
        // Removed at once, so the first bubble is gone from the canvas before the next one opens.
        Engine::DestroyImmediate(&overlay->GetGameObject());
    }
}

// Six fades of 0.6 seconds make 3.6. Those ending at 0.6, 1.8 and 3.0 reach FlashAlpha, those at
// 1.2 and 2.4 return to the starting alpha, and the sixth ends with the glow's removal. That is
// why the glow is looked for at 3.5 and again at 3.7 seconds.
TEST_F(TutorialOverlayTest, ABoosterGlowFadesInAndOutThreeTimesAndGoesAfter3Point6Seconds) {
    auto* glow = Engine::Templates::Instantiate<BoosterTutorialGlow>(
        std::string(BoosterTutorialGlow::ShortTypeName()), &Scene.Canvas->GetGameObject());
    ASSERT_NE(glow, nullptr);
    const float alpha = glow->CurrentColor().a;
    // The reference turns false once the glow is destroyed, which a plain pointer could not show.
    Engine::Ref<BoosterTutorialGlow> held(glow);
    glow->Flash();
    const float fades[] = {0.6f, 1.2f, 1.8f, 2.4f, 3.0f};
    float elapsed = 0;
    for (int i = 0; i < 5; ++i) {
        RunSeconds(fades[i] - elapsed);
        elapsed = fades[i];
        EXPECT_NEAR(glow->CurrentColor().a, i % 2 == 0 ? BoosterTutorialGlow::FlashAlpha : alpha, 0.05f)
            << elapsed;
    }
    RunSeconds(3.5f - elapsed);
    EXPECT_TRUE(held);
    RunSeconds(0.2f);
    EXPECT_FALSE(held) << "gone once the last fade back ended";
}

// The glow sits on the root and the sprite it fades is read from the first child. The child exists
// before the component is added, and its alpha reads 0 without a frame having run.
TEST_F(TutorialOverlayTest, ATimerGlowStartsUnseenAndGoesAfterItsFlash) {
    auto* root = Engine::GameObject::Create("TimerGlow");
    root->AddComponent<Engine::SpriteRenderer>(SolidSprite(Engine::Color::White()));
    Engine::GameObject::Create("Timer", root)
        ->AddComponent<Engine::SpriteRenderer>(SolidSprite(Engine::Color::White()));
    auto* glow = root->AddComponent<TimerTutorialGlow>();
    Engine::Ref<TimerTutorialGlow> held(glow);
    auto* timer = root->Child(0)->GetComponent<Engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(timer->GetMaterial().GetColor().a, 0);
    glow->Flash();
    RunSeconds(TimerTutorialGlow::FlashSeconds);
    EXPECT_NEAR(timer->GetMaterial().GetColor().a, 1, 0.05f);
    // FlashSeconds has already passed, so this ends 0.1 seconds after the full 3.6.
    RunSeconds(3.6f - TimerTutorialGlow::FlashSeconds + 0.1f);
    EXPECT_FALSE(held);
}

// Nothing calls a start method: adding the component begins the pulse. One PulseSeconds takes the
// alpha down to 0 and the next brings it back to 1.
TEST_F(TutorialOverlayTest, ATileGlowPulsesFromItsCreationUntilStopped) {
    auto* root = Engine::GameObject::Create("TileGlow");
    auto* renderer = root->AddComponent<Engine::SpriteRenderer>(SolidSprite(Engine::Color::White()));
    auto* glow = root->AddComponent<TutorialTileGlow>();
    EXPECT_TRUE(glow->IsPulsing());
    RunSeconds(TutorialTileGlow::PulseSeconds);
    EXPECT_NEAR(renderer->GetColor().a, 0, 0.05f);
    RunSeconds(TutorialTileGlow::PulseSeconds);
    EXPECT_NEAR(renderer->GetColor().a, 1, 0.05f);
    glow->Stop();
    EXPECT_FALSE(glow->IsPulsing());
}

} // namespace
