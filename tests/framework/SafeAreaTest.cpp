/*
 * Checks how SafeArea fits a panel's anchors to the screen, with and without a strip kept free at
 * the bottom for a banner. The fit is checked on activation and again when the setting changes on
 * a live panel. An object without a RectTransform cannot be fitted, so it is reported and removed.
 */
#include "framework/ui/widgets/SafeArea.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Screen.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Vesk::SafeArea;

namespace {

class SafeAreas : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Set before any panel exists, so the fit works from a known size.
        Screen::SetSize(1080, 1920);
    }
};

// The expected anchors are fractions of the parent; 0.09 lifts the lower edge by 9 percent of its
// height.
struct BannerCase {
    const char* name;
    bool useBanner;
    Vector2 anchorMin, anchorMax;
};

class SafeAreaBanner : public SafeAreas, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(SafeAreaBanner, SpansTheSafeAreaAboveTheBannerStrip) {
    auto* panel = RectTransform::Create("Panel");
    // Kept inactive until the banner setting is in place, so that it already applies when the
    // panel is activated.
    panel->GetGameObject().SetActive(false);
    panel->GetGameObject().AddComponent<SafeArea>()->SetUseBanner(GetParam().useBanner);
    panel->GetGameObject().SetActive(true);
    EXPECT_NEAR(panel->AnchorMin().x, GetParam().anchorMin.x, 1e-6f);
    EXPECT_NEAR(panel->AnchorMin().y, GetParam().anchorMin.y, 1e-6f);
    EXPECT_NEAR(panel->AnchorMax().x, GetParam().anchorMax.x, 1e-6f);
    EXPECT_NEAR(panel->AnchorMax().y, GetParam().anchorMax.y, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SafeAreaBanner,
                         ::testing::Values(BannerCase{"WithoutBanner", false, {0, 0}, {1, 1}},
                                           BannerCase{"WithBanner", true, {0, 0.09f}, {1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeAreas, BannerSettingChangedLaterFitsAgain) {
    auto* panel = RectTransform::Create("Panel");
    auto* area = panel->GetGameObject().AddComponent<SafeArea>();
    EXPECT_NEAR(panel->AnchorMin().y, 0, 1e-6f);
    area->SetUseBanner(true);
    EXPECT_NEAR(panel->AnchorMin().y, 0.09f, 1e-6f);
}

TEST_F(SafeAreas, ObjectWithoutRectangleIsLoggedAndDestroyed) {
    Testing::LogCapture log;
    auto* object = GameObject::Create("Loose");
    // The reference can be asked after the object is gone, when the raw pointer would dangle.
    Ref<GameObject> ref(object);
    object->AddComponent<SafeArea>();
    // Asserted, because the next line reads the first entry.
    ASSERT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Lines(LogLevel::Error)[0].find("Loose"), std::string::npos);
    RunFrames(1);
    EXPECT_EQ(ref.Get(), nullptr);
}

} // namespace
