// The game's alert toast drawn headless over a plain screen: the toast from its template with a
// warning, and the other three looks beneath it with texts in Russian, Chinese and German, each
// checked on a few pixels. Picture: <build>/test-screenshots/AlertToast.png.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/ui/alert/Alert.h"
#include "framework/ui/alert/AlertView.h"
#include "framework/ui/alert/GameAlertModel.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vesk;
using namespace Vesk::UI;
using Engine::Vector2;

namespace {

constexpr Engine::Color Backdrop = Engine::Color::FromBytes(92, 140, 220);

class AlertScreenshot : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Alert::RegisterTemplates();
        Engine::Canvas* canvas = Engine::UiFactory::CreateCanvas("Screen");
        auto* back = Engine::RectTransform::Create("Backdrop", &canvas->GetGameObject());
        back->Stretch();
        back->GetGameObject().AddComponent<Engine::Image>()->SetColor(Backdrop);
    }

    // A second toast of the game's look, shown lower down, on a canvas of its own.
    Alert* ExtraToast(float y) {
        Engine::Canvas* canvas = Engine::UiFactory::CreateCanvas("Toasts", Alert::SortingOrder);
        auto* view = AlertView::Build(&canvas->GetGameObject())->GetComponent<AlertView>();
        auto model = Quillo::GameAlertModel::Create();
        model->Position = {0, y};
        return canvas->GetGameObject().AddComponent<Alert>(view, model);
    }

    SDL_Color At(Vector2 screen) {
        return PixelAtScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    static Engine::Rect ScreenRect(Engine::Component* c) {
        return c->GetComponent<Engine::RectTransform>()->WorldRect();
    }
    // A point on the icon's badge, left of its glyph.
    SDL_Color BadgeAt(AlertView* view) {
        Engine::Rect icon = ScreenRect(view->IconImage());
        return At({icon.x + icon.width * 0.2f, icon.y + icon.height * 0.55f});
    }
    static bool NearBackdrop(SDL_Color c) {
        return std::abs(c.r - 92) < 8 && std::abs(c.g - 140) < 8 && std::abs(c.b - 220) < 8;
    }
};

TEST_F(AlertScreenshot, DrawsEachLookOverTheScreen) {
    Alert* warning = Engine::Templates::Instantiate<Alert>(std::string(Alert::TemplateName));
    ASSERT_NE(warning, nullptr);
    Alert* error = ExtraToast(-440);
    Alert* info = ExtraToast(-700);
    Alert* success = ExtraToast(-960);
    RunFrames(1);
    // Hidden, nothing of the toast is on screen.
    Engine::Rect rest = ScreenRect(warning->View());
    EXPECT_GT(rest.y, static_cast<float>(FrameHeight));

    warning->Show("No videos available right now. Please try again later.", AlertType::Warning);
    error->Show("Нет подключения к интернету", AlertType::Error);
    info->Show("没有可以用锤子敲碎的长方块。", AlertType::Info);
    success->Show("Level 12 is loaded.", AlertType::Success);
    RunSeconds(0.6f);
    SaveScreenshot("AlertToast");

    // The warning toast hangs below the top edge, a white panel on the blue screen.
    Engine::Rect shown = ScreenRect(warning->View());
    EXPECT_LT(shown.y + shown.height, static_cast<float>(FrameHeight));
    SDL_Color panel = At({shown.x + shown.width * 0.5f, shown.y + shown.height * 0.08f});
    EXPECT_GT(panel.r, 225);
    EXPECT_GT(panel.g, 225);
    EXPECT_GT(panel.b, 225);

    SDL_Color orange = BadgeAt(warning->View());
    EXPECT_GT(orange.r, 200);
    EXPECT_GT(orange.r, orange.g + 40);
    EXPECT_GT(orange.g, orange.b + 40);
    SDL_Color red = BadgeAt(error->View());
    EXPECT_GT(red.r, 180);
    EXPECT_LT(red.g, 130);
    SDL_Color blue = BadgeAt(info->View());
    EXPECT_GT(blue.b, blue.r + 60);
    SDL_Color green = BadgeAt(success->View());
    EXPECT_GT(green.g, green.r + 40);
    EXPECT_GT(green.g, green.b + 40);

    // The message draws in dark ink somewhere across the text's middle line.
    Engine::Rect text = ScreenRect(warning->View()->MessageText());
    int darkest = 255;
    for (float x = text.x; x < text.x + text.width; x += 1)
        for (float f : {0.3f, 0.5f, 0.7f}) {
            SDL_Color c = At({x, text.y + text.height * f});
            darkest = std::min(darkest, (c.r + c.g + c.b) / 3);
        }
    EXPECT_LT(darkest, 110);

    // A tap on the toast sends it back out of sight; the screen shows through again.
    Vector2 centre{shown.x + shown.width * 0.5f, shown.y + shown.height * 0.5f};
    Engine::Input::InjectPointerDown(centre);
    RunFrames(1);
    Engine::Input::InjectPointerUp(centre);
    RunFrames(1);
    EXPECT_FALSE(warning->IsShow());
    RunSeconds(0.6f);
    EXPECT_TRUE(NearBackdrop(At(centre)));
    EXPECT_TRUE(info->IsShow()); // the others are untouched
}

} // namespace
