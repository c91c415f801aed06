// The shine effect: a band that sweeps across its image on real time, repeats after a pause,
// and stops at once when told.
#include "tests/engine/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/draw/ShineEffect.h"

using namespace Engine;

namespace {

// Runs a one second sweep with a half second pause on a 400 by 150 image and checks the band's
// place, softness and timing. After Play a cycle lasts 1.5 seconds: the band shows for the first
// second, then hides while the effect still counts as playing. The tests let frames pass, then ask
// Band for the polygons it makes from the image's mesh and rectangle, or read the effect's state
// directly.
class UiShineEffectTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        image = MakeImage(ObjectOf(MakeCanvas()), "Button", {400, 150});
        shine = image->GetGameObject().AddComponent<ShineEffect>();
        shine->SetDuration(1);
        shine->SetLoopDelay(0.5f);
    }
    // Where the band's light is, along x: the light-weighted mean of its vertices.
    float BandX() {
        auto band = shine->Band(image->BuildMesh(), image->GetRectTransform().GetRect());
        float sum = 0, weight = 0;
        for (const auto& polygon : band)
            for (const auto& v : polygon) {
                sum += v.Position.x * v.Tint.a;
                weight += v.Tint.a;
            }
        // With no light there is no mean. NAN makes a comparison such as early < late fail, so a
        // missing band cannot pass for one at 0.
        return weight > 0 ? sum / weight : NAN;
    }
    Image* image = nullptr;
    ShineEffect* shine = nullptr;
};

TEST_F(UiShineEffectTest, IdleUntilPlayed) {
    RunFrames(30);
    EXPECT_FALSE(shine->IsPlaying());
    EXPECT_TRUE(shine->Band(image->BuildMesh(), image->GetRectTransform().GetRect()).empty());
}

TEST_F(UiShineEffectTest, SweepsAcrossFromLeftToRight) {
    shine->Play();
    RunSeconds(0.3f);
    float early = BandX();
    RunSeconds(0.4f);
    float late = BandX();
    EXPECT_LT(early, late);
    EXPECT_NEAR(shine->Location(), 0.7f, 0.02f);
}

TEST_F(UiShineEffectTest, BandStaysOnTheImageAndIsSoft) {
    shine->Play();
    RunSeconds(0.5f);
    Rect r = image->GetRectTransform().GetRect();
    auto band = shine->Band(image->BuildMesh(), r);
    ASSERT_FALSE(band.empty());
    for (const auto& polygon : band)
        for (const auto& v : polygon) {
            EXPECT_TRUE(r.Contains(v.Position));
            EXPECT_LE(v.Tint.a, shine->Brightness() + 1e-5f);
        }
}

TEST_F(UiShineEffectTest, PausesBetweenSweepsAndRepeats) {
    shine->Play();
    RunSeconds(1.2f);
    // 1.2 seconds is 0.2 into the pause; the 0.5 more below makes 1.7, which is 0.2 into the
    // second sweep.
    EXPECT_TRUE(shine->IsPlaying());
    EXPECT_FALSE(shine->IsShowing());
    RunSeconds(0.5f);
    EXPECT_TRUE(shine->IsShowing());
}

TEST_F(UiShineEffectTest, WithoutLoopPlaysOnce) {
    shine->SetLoop(false);
    shine->Play();
    RunSeconds(2);
    EXPECT_FALSE(shine->IsPlaying());
}

TEST_F(UiShineEffectTest, StopEndsItAtOnce) {
    shine->Play();
    RunSeconds(0.5f);
    shine->Stop();
    EXPECT_FALSE(shine->IsShowing());
    // Two seconds outlast the 1.5 second cycle, so a loop still pending would have started again.
    RunSeconds(2);
    EXPECT_FALSE(shine->IsPlaying());
}

TEST_F(UiShineEffectTest, KeepsMovingWhileGameTimeIsStopped) {
    Time::SetTimeScale(0);
    shine->Play();
    RunFrames(30); // half a second of real time; game time stands still
    EXPECT_GT(shine->Location(), 0.4f);
}

} // namespace
