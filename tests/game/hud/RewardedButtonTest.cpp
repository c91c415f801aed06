// The rewarded-video button on the fixed clock: locked with a countdown from the configured
// interval that starts again when it runs out, unlocked for good once a video is ready, its press
// raised as Click only while unlocked.
#include "game/hud/popups/RewardedButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk::Quillo;

namespace {

class RewardedButtonTest : public Testing::WorldFixture {
protected:
    RewardedButton* Make() {
        auto* rect = Engine::RectTransform::Create("Rewarded");
        rect->GetGameObject().AddComponent<Engine::Button>();
        auto* text = Engine::RectTransform::Create("Text", &rect->GetGameObject())
                         ->GetGameObject()
                         .AddComponent<Engine::Text>();
        auto* lock = Engine::RectTransform::Create("Lock", &rect->GetGameObject())
                         ->GetGameObject()
                         .AddComponent<Engine::Image>();
        auto* button = rect->GetGameObject().AddComponent<RewardedButton>(text, lock);
        button->SetReadyProbe([this] { return Ready; });
        return button;
    }
    bool Ready = false;
};

TEST_F(RewardedButtonTest, CountsDownFromTheIntervalAndStartsAgainUntilAVideoIsReady) {
    RewardedButton* button = Make();
    EXPECT_TRUE(button->IsLocked());
    EXPECT_FALSE(button->Button()->Interactable());
    EXPECT_TRUE(button->Image()->GetGameObject().ActiveSelf());
    EXPECT_EQ(button->Text()->GetText(), "5");

    // Frame by frame, repeats dropped: down to 0, then 5 again once it falls below zero.
    std::vector<std::string> shown{button->Text()->GetText()};
    for (int frame = 0; frame < 390; ++frame) {
        RunFrames(1);
        if (button->Text()->GetText() != shown.back()) shown.push_back(button->Text()->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0", "5", "4", "3"}));
    EXPECT_TRUE(button->IsLocked());
}

TEST_F(RewardedButtonTest, UnlocksForGoodOnceAVideoIsReady) {
    RewardedButton* button = Make();
    int clicks = 0;
    button->Click.Add([&] { ++clicks; });
    button->Button()->Press(); // locked: not taken
    RunFrames(1);
    Ready = true;
    RunFrames(1);
    EXPECT_FALSE(button->IsLocked());
    EXPECT_TRUE(button->Button()->Interactable());
    EXPECT_FALSE(button->Image()->GetGameObject().ActiveSelf());

    // The video gone again: still unlocked, the countdown text runs on.
    Ready = false;
    RunFrames(90);
    EXPECT_FALSE(button->IsLocked());
    EXPECT_TRUE(button->Button()->Interactable());
    EXPECT_EQ(button->Text()->GetText(), "3");

    button->Button()->Press();
    EXPECT_EQ(clicks, 1);
}

} // namespace
