/*
 * Runs tweens on a rectangle and an image and checks the values they leave on the widgets. The
 * fixture gives each test a fresh 100 x 50 panel. A test starts its tweens, advances time with
 * RunSeconds and then reads the widget back, so the seconds run are chosen against the tween
 * durations.
 */
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class UiTweens : public Testing::WorldFixture {
protected:
    RectTransform* rect = nullptr;
    void SetUp() override {
        WorldFixture::SetUp();
        rect = RectTransform::Create("panel");
        rect->Place({0.5f, 0.5f}, {0, 0}, {100, 50});
    }
};

TEST_F(UiTweens, AnchoredPositionAndSizeReachTheirEnds) {
    Tween::AnchoredPosition(rect, Vector2(0, -1920), 0.3f).SetEase(Ease::InOutBack);
    Tween::SizeDelta(rect, Vector2(100, 310), 0.4f).SetEase(Ease::OutQuint);
    RunSeconds(0.2f);
    // Half of the 0.4 s has passed, and OutQuint is then 1 - 0.5^5, about 0.97, done: the height
    // is near 302, still short of 310.
    EXPECT_NE(rect->SizeDelta(), Vector2(100, 310));
    RunSeconds(0.2f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, -1920));
    EXPECT_EQ(rect->SizeDelta(), Vector2(100, 310));
}

TEST_F(UiTweens, AnImageColourFadesAndItsFillCanBeTweened) {
    auto* image = rect->GetGameObject().AddComponent<Image>();
    Tween::GraphicColor(image, Color::White().WithAlpha(0), 0.5f);
    Tween::To<float>([image] { return image->FillAmount(); }, [image](float v) { image->SetFillAmount(v); },
                     0.25f, 1)
        .SetTarget(image);
    RunSeconds(1);
    EXPECT_EQ(image->GetColor(), Color::White().WithAlpha(0));
    EXPECT_EQ(image->FillAmount(), 0.25f);
}

TEST_F(UiTweens, ARectangleTweenGoesWithItsObject) {
    int calls = 0;
    auto slide = Tween::AnchoredPosition(rect, Vector2(0, 500), 1).OnComplete([&] { ++calls; }).OnKill([&] {
        ++calls;
    });
    RunSeconds(0.5f);
    // This is halfway through the slide. Both callbacks raise the same counter, so zero at the end
    // shows that neither OnComplete nor OnKill ran.
    DestroyImmediate(&rect->GetGameObject());
    RunSeconds(1);
    EXPECT_FALSE(slide.IsActive());
    EXPECT_EQ(calls, 0);
}

} // namespace
