// The popup stack and the game's rate dialog drawn headless over a plain screen, checked on a few
// pixels and saved for a look: <build>/test-screenshots/PopupStack.png (a notice stacked over a
// settings popup, the glass dimming the screen) and RateUsDialog.png (four stars chosen).
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/rateus/RateUsEx.h"
#include "framework/ui/rateus/RateUsView.h"
#include "framework/ui/rateus/Rating.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/TempPrefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vesk::UI;
using Engine::Vector2;

namespace {

// IsBackdropDimmedBy spells out the same three channel values, so a change here needs the same
// change there.
constexpr Engine::Color Backdrop = Engine::Color::FromBytes(92, 140, 220);

// Adds nothing to PopupView; being a type of its own is what lets Show<SettingsPopupView> ask for
// this popup.
class SettingsPopupView : public PopupView {
public:
    QUILLO_TYPE_NAME("Testing.Screens.SettingsPopupView")
};

class NoticePopupView : public PopupView {
public:
    // Filled in by BuildNotice so that the test can find the button's place on screen.
    QUILLO_TYPE_NAME("Testing.Screens.NoticePopupView")
    Engine::Button* Ok = nullptr;
};

// Registered as a template by the fixture. The panel is 1300 high against the notice's 560, so a
// point outside the notice can still lie on this panel and tell whether the settings popup is
// drawn.
Engine::GameObject* BuildSettings(Engine::GameObject* parent) {
    auto* root = Engine::RectTransform::Create("SettingsPopupView", parent);
    root->Stretch();
    Engine::Image* panel = Engine::UiFactory::CreatePanel(&root->GetGameObject(), "Panel", {920, 1300});
    Engine::UiFactory::CreateText(&panel->GetGameObject(), "Title", "Settings", 72)
        ->GetRectTransform()
        .Place({0.5f, 1}, {0, -110}, {800, 120});
    // Lays the toggles out downwards at -330, -550 and -770 from the panel's top; only the middle
    // one (i = 1) starts off.
    for (int i = 0; i < 3; ++i)
        Engine::UiFactory::CreateToggle(&panel->GetGameObject(), "Toggle", i != 1)
            ->GetComponent<Engine::RectTransform>()
            ->Place({0.5f, 1}, {0, -330.f - i * 220}, {160, 80});
    root->GetGameObject().AddComponent<SettingsPopupView>();
    return &root->GetGameObject();
}

Engine::GameObject* BuildNotice(Engine::GameObject* parent) {
    auto* root = Engine::RectTransform::Create("NoticePopupView", parent);
    root->Stretch();
    Engine::Image* panel = Engine::UiFactory::CreatePanel(&root->GetGameObject(), "Panel", {760, 560});
    Engine::Text* title =
        Engine::UiFactory::CreateText(&panel->GetGameObject(), "Title", "Level complete!", 64);
    title->SetBold(true);
    title->GetRectTransform().Place({0.5f, 1}, {0, -120}, {680, 120});
    Engine::Button* ok = Engine::UiFactory::CreateButton(&panel->GetGameObject(), "Ok", "OK");
    ok->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {0, 140}, {420, 150});
    auto* view = root->GetGameObject().AddComponent<NoticePopupView>();
    view->Ok = ok;
    // The raw pointer is captured by value; the button sits under the view's own object, so both
    // belong to the same hierarchy.
    ok->Click.Add([view] { view->OnClose(); });
    return &root->GetGameObject();
}

// Puts up the screen that popups must cover: a coloured backdrop and a button that counts its
// clicks. Each test then adds its popups under the same canvas after these two, which places them
// on top for both drawing and taps.
class PopupScreenshot : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Engine::Templates::Register("SettingsPopupView", &BuildSettings);
        Engine::Templates::Register("NoticePopupView", &BuildNotice);
        _canvas = Engine::UiFactory::CreateCanvas("Screen");
        // Created before the button, so that the button is drawn over it.
        auto* back = Engine::RectTransform::Create("Backdrop", &_canvas->GetGameObject());
        back->Stretch();
        back->GetGameObject().AddComponent<Engine::Image>()->SetColor(Backdrop);
        _screenButton = Engine::UiFactory::CreateButton(&_canvas->GetGameObject(), "Play", "PLAY");
        _screenButton->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {0, 160}, {420, 150});
        // A count that stays at zero after a tap on this button shows that something above it took
        // the tap.
        _screenButton->Click.Add([this] { ++_screenClicks; });
    }
    // Templates are registered by name outside the fixture object, so they are taken out again
    // here before the base fixture goes down.
    void TearDown() override {
        Engine::Templates::Unregister("SettingsPopupView");
        Engine::Templates::Unregister("NoticePopupView");
        HeadlessFixture::TearDown();
    }

    // Fractions are cut off, so a position of 30.9 reads pixel 30.
    SDL_Color At(Vector2 screen) {
        return PixelAtScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    static Vector2 Centre(Engine::Component* c) {
        Engine::Rect r = c->GetComponent<Engine::RectTransform>()->WorldRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // Press and release get a frame each, so that the input code sees them as two separate events
    // at the same point.
    void Tap(Vector2 screen) {
        Engine::Input::InjectPointerDown(screen);
        RunFrames(1);
        Engine::Input::InjectPointerUp(screen);
        RunFrames(1);
    }
    // Black glass of opacity alpha leaves value * (1 - alpha) of each channel. At 0.3 the backdrop
    // comes to about (64, 98, 154), at 0.6 to about (36, 56, 88), and at 0 it is unchanged.
    // Differences of up to 7 pass, which leaves room for rounding.
    static bool IsBackdropDimmedBy(SDL_Color c, float alpha) {
        auto near = [alpha](int channel, int value) {
            return std::abs(channel - static_cast<int>(value * (1 - alpha))) < 8;
        };
        return near(c.r, 92) && near(c.g, 140) && near(c.b, 220);
    }

    Engine::Canvas* _canvas = nullptr;
    Engine::Button* _screenButton = nullptr;
    int _screenClicks = 0;
};

TEST_F(PopupScreenshot, StackedPopupOverTheGlass) {
    auto* rect = Engine::RectTransform::Create("Popups", &_canvas->GetGameObject());
    rect->Stretch();
    auto* manager = rect->GetGameObject().AddComponent<PopupManager>(std::make_shared<PopupModel>());
    auto* settings = manager->Show<SettingsPopupView>(false);
    auto* notice = manager->Show<NoticePopupView>(true);
    int noticeClosed = 0;
    notice->Closed.Add([&] { ++noticeClosed; });
    // The pixels read below come from drawn frames, so frames must run after both popups are
    // shown.
    RunFrames(2);
    SaveScreenshot("PopupStack");

    // The notice's white panel in the middle, its green button, the screen dimmed at 30 % around
    // it, and nothing of the hidden settings panel (taller than the notice) above the notice.
    SDL_Color panel = At(Centre(notice->GetComponentInChildren<Engine::Image>()) + Vector2(0, 60));
    // The view's root has no image of its own, so the first image found is the panel. The offset
    // of 60 keeps the sample on bare panel, between the title near the top and the button near the
    // bottom.
    EXPECT_GT(panel.r, 225);
    EXPECT_GT(panel.b, 225);
    SDL_Color ok = At(Centre(notice->Ok));
    // A margin over red is asked for because white or grey would have a high green value too.
    EXPECT_GT(ok.g, ok.r + 40);
    EXPECT_TRUE(IsBackdropDimmedBy(At({30, 30}), 0.3f));
    // This point lies outside the notice but within the settings panel's height. It must show
    // dimmed backdrop now, and the same point must turn white once the settings popup is back.
    EXPECT_TRUE(IsBackdropDimmedBy(At({FrameWidth * 0.5f, FrameHeight * 0.82f}), 0.3f));

    // The screen's own button is under the glass: a tap there reaches the glass, which closes the
    // notice alone; the settings popup comes back and the next tap does nothing.
    Tap(Centre(_screenButton));
    EXPECT_EQ(_screenClicks, 0);
    EXPECT_EQ(noticeClosed, 1);
    EXPECT_TRUE(settings->Visibility());
    Tap(Centre(_screenButton));
    EXPECT_EQ(_screenClicks, 0);
    RunFrames(1);
    // The notice has left the stack, and the second tap on the glass has not removed the settings
    // popup.
    EXPECT_EQ(manager->GetPopups().size(), 1u);
    SDL_Color settingsPanel = At({FrameWidth * 0.5f, FrameHeight * 0.82f});
    EXPECT_GT(settingsPanel.r, 225);
    SaveScreenshot("PopupStackAfterTap");

    // Closing the last popup must also take the glass away: the corner returns to the plain
    // backdrop colour, and the same tap that was blocked twice now reaches the screen's button.
    manager->Close();
    RunFrames(1);
    EXPECT_TRUE(IsBackdropDimmedBy(At({30, 30}), 0));
    Tap(Centre(_screenButton));
    EXPECT_EQ(_screenClicks, 1);
}

TEST_F(PopupScreenshot, RateDialogWithFourStarsChosen) {
    // Declared before the dialog is made, because the dialog reads its saved record on creation
    // and one marked as rated would keep it from showing.
    Testing::TempPrefsStore store;
    RateUsEx::RegisterTemplate();
    auto* rate = Engine::Templates::Instantiate<RateUsEx>(std::string(RateUsEx::TemplateName),
                                                          &_canvas->GetGameObject());
    ASSERT_NE(rate, nullptr);
    rate->Show();
    // The dialog appears after a short wait and grows from a smaller scale, so time has to pass
    // before its stars can be measured and tapped.
    RunSeconds(0.7f);
    RateUsView* view = rate->View();
    std::vector<RatingItemView*> stars = view->GetRating()->Items();
    // Index 3 is the fourth star. A pointer tap is used instead of a direct press, so the star
    // must also be reachable on screen.
    Tap(Centre(stars[3]));
    EXPECT_EQ(view->CurrentRate(), 4);
    RunSeconds(0.3f);
    SaveScreenshot("RateUsDialog");

    EXPECT_TRUE(IsBackdropDimmedBy(At({30, 30}), 0.6f));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        SDL_Color star = At(Centre(stars[i]));
        if (i < 4) {
            // High red with low blue tells gold from both the white panel and the grey of an empty
            // star.
            EXPECT_GT(star.r, 220); // gold
            EXPECT_LT(star.b, 120);
        } else {
            EXPECT_LT(std::abs(star.r - star.b), 40); // empty: pale grey-blue
        }
    }
    // Beside the label, on the button's face.
    Engine::Rect button = view->RateButton()->GetComponent<Engine::RectTransform>()->WorldRect();
    SDL_Color submit = At({button.x + button.width * 0.08f, button.y + button.height * 0.55f});
    EXPECT_GT(submit.g, submit.r + 40);
    // The title's dark ink on the white panel.
    Engine::Rect title = view->MessageText()->GetRectTransform().WorldRect();
    // Letters leave gaps, so a single sample could miss the ink. The loop walks the title's middle
    // row one pixel at a time and keeps the lowest average of the three channels; a row with no
    // text would stay near 255 and fail.
    int darkest = 255;
    for (float x = title.x; x < title.x + title.width; x += 1) {
        SDL_Color c = At({x, title.y + title.height * 0.5f});
        darkest = std::min(darkest, (c.r + c.g + c.b) / 3);
    }
    EXPECT_LT(darkest, 110);
}

} // namespace
