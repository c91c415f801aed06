// The booster bar with its badges, the hammer's out-of-stock offer and the treasure booster popup
// drawn headless as the player sees them, saved for a look: <build>/test-screenshots/BoosterBar.png,
// HammerOfferPopup.png and TreasureBoosterPopup.png.
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "game/data/rewards/LevelRewardType.h"
#include "game/hud/boosterbar/ExtraPopupController.h"
#include "game/hud/boosterbar/HammerBoosterPopupView.h"
#include "game/hud/boosterbar/TreasureBoosterPopupView.h"
#include "tests/game/hud/boosterbar/BoosterBarFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

class BoosterBarScreenshot : public Testing::BoosterBarFixture {
protected:
    // The play screen's backdrop behind what is drawn.
    void Backdrop() {
        auto* rect = Engine::RectTransform::Create("Backdrop", Scene.Hud);
        rect->Stretch();
        rect->GetTransform().SetAsFirstSibling();
        rect->GetGameObject().AddComponent<Engine::Image>()->SetSprite(
            Engine::UiFactory::InterfaceSprite("Background"));
    }
    SDL_Color At(Engine::Component* widget, float x = 0.5f, float y = 0.5f) {
        Engine::Rect r = widget->GetComponent<Engine::RectTransform>()->WorldRect();
        return PixelAt({r.x + r.width * x, r.y + r.height * y, 0});
    }
    // Every text fits its box at the size it is drawn.
    static void ExpectTextsFit(Engine::GameObject& root) {
        for (Engine::Text* text : root.GetComponentsInChildren<Engine::Text>()) {
            if (text->GetText().empty()) continue;
            EXPECT_LE(text->Lines().size(), text->Wrap() ? 2u : 1u) << text->GetText();
            EXPECT_GE(text->ShownFontSize(), text->FontSize() * 0.5f) << text->GetText();
        }
    }
};

TEST_F(BoosterBarScreenshot, TheBarWithItsBadges) {
    Backdrop();
    BoosterButtons* bar = MakeBar();
    struct Slot {
        BoosterButton<>* Button;
        int32_t Count;
    };
    // Added last to first: each new button goes to the front of the row.
    const Slot slots[] = {
        {LoadButton<ChangeImagesBooster>(), 1},
        {LoadButton<RemoveSameItemsBooster>(), 12},
        {LoadButton<HammerBooster>(), 0},
        {LoadButton<ShuffleBooster>(), 3},
    };
    for (const Slot& slot : slots) {
        slot.Button->SetCount(slot.Count);
        bar->Add(slot.Button);
    }
    RunFrames(3);
    SaveScreenshot("BoosterBar");
    ExpectTextsFit(bar->GetGameObject());
    // Left to right as the player reads them.
    float previous = -1e9f;
    for (size_t i = 0; i < bar->GetGameObject().ChildCount(); ++i) {
        const float x = bar->GetGameObject().Child(i)->GetComponent<Engine::RectTransform>()->WorldRect().x;
        EXPECT_GT(x, previous);
        previous = x;
    }
    // The slots are light; the empty hammer's badge carries a yellow plus.
    SDL_Color slot = At(slots[3].Button, 0.5f, 0.12f);
    EXPECT_GT(slot.r + slot.g + slot.b, 600);
    Engine::Text* plus = slots[2].Button->Badge()->Text();
    EXPECT_EQ(plus->GetText(), "+");
    SDL_Color mark = At(plus, 0.5f, 0.5f);
    EXPECT_GT(mark.r, 200);
    EXPECT_GT(mark.g, 170);
    EXPECT_LT(mark.b, 120);
}

TEST_F(BoosterBarScreenshot, TheHammersOffer) {
    Backdrop();
    Testing::OfferWrapper wrapper(Boosters, Videos);
    ExtraPopupController controller(wrapper);
    SetStock<HammerBooster>(0);
    Boosters.ExecuteBooster(BoosterType::Hammer);
    RunSeconds(0.6f);
    auto* popup = dynamic_cast<HammerBoosterPopupView*>(controller.Popup());
    ASSERT_NE(popup, nullptr);
    SaveScreenshot("HammerOfferPopup");
    ExpectTextsFit(popup->GetGameObject());
    EXPECT_NEAR(popup->GetTransform().LocalScale().x, 1, 0.01f);
    SDL_Color vip = At(popup->SubscriptionButton(), 0.5f, 0.3f);
    EXPECT_GT(vip.r, vip.b + 60); // orange
    SDL_Color shop = At(popup->ShopButton(), 0.5f, 0.3f);
    EXPECT_GT(shop.b, shop.r + 60); // blue
}

// A VIP's offer while no video is ready: no VIP row, and the video button locked with its countdown.
TEST_F(BoosterBarScreenshot, TheHammersOfferToAVipWithoutAVideo) {
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
    Backdrop();
    Testing::OfferWrapper wrapper(Boosters, Videos);
    ExtraPopupController controller(wrapper);
    SetStock<HammerBooster>(0);
    Boosters.ExecuteBooster(BoosterType::Hammer);
    auto* popup = dynamic_cast<HammerBoosterPopupView*>(controller.Popup());
    ASSERT_NE(popup, nullptr);
    popup->RewardButton()->SetReadyProbe([] { return false; });
    RunSeconds(1.2f);
    SaveScreenshot("HammerOfferPopupVip");
    ExpectTextsFit(popup->GetGameObject());
    EXPECT_FALSE(popup->SubscriptionButton()->GetGameObject().Parent()->ActiveSelf());
    EXPECT_TRUE(popup->RewardButton()->IsLocked());
    EXPECT_EQ(popup->RewardButton()->Text()->GetText(), "3");
    EXPECT_EQ(popup->RewardedText(), "Free ×15");
    // The panel closes up over the hidden row: the shop button sits right under the video's.
    const float gap = popup->RewardButton()->RectTransform()->WorldRect().y -
                      popup->ShopButton()->GetComponent<Engine::RectTransform>()->WorldRect().y;
    EXPECT_LT(gap, 1.5f * popup->ShopButton()->GetComponent<Engine::RectTransform>()->WorldRect().height);
}

TEST_F(BoosterBarScreenshot, TheTreasureBoosterPopup) {
    Backdrop();
    auto* popup = Scene.Popups->Show<TreasureBoosterPopupView>(false);
    popup->Initialize({int32_t{3}, LevelRewardType::Hammer});
    RunSeconds(0.6f);
    SaveScreenshot("TreasureBoosterPopup");
    ExpectTextsFit(popup->GetGameObject());
    EXPECT_EQ(popup->CountText()->GetText(), "+3");
    ASSERT_NE(popup->Image()->GetSprite(), nullptr);
    EXPECT_TRUE(popup->IsPulsing());
}

} // namespace
