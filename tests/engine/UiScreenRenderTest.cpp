// A whole screen drawn headless with every widget (a panel with text, buttons, switches, input
// fields, a scrolling list and a filled bar), checked on pixels and saved for a look:
// <build>/test-screenshots/UiScreen.png.
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/EventSystem.h"
#include "engine/ui/core/LayoutElement.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/draw/ShineEffect.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/UiFactory.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

struct Screen {
    Canvas* canvas = nullptr;
    Image* panel = nullptr;
    Text* title = nullptr;
    Button* play = nullptr;
    Button* shop = nullptr;
    Button* locked = nullptr;
    Toggle* music = nullptr;
    Toggle* vibration = nullptr;
    InputField* name = nullptr;
    InputField* password = nullptr;
    ScrollRect* list = nullptr;
    Image* progress = nullptr;
};

RectTransform* Rect(Component* c) {
    return c->GetComponent<RectTransform>();
}
GameObject* Obj(Component* c) {
    return &c->GetGameObject();
}

// A row of the settings panel: a caption on the left and a widget on the right.
void CaptionRow(GameObject* panel, const std::string& caption, float y, RectTransform* widget) {
    Text* label = UiFactory::CreateText(panel, caption + "Caption", caption, 52, UiFactory::Ink,
                                        TextAnchor::MiddleLeft);
    label->GetRectTransform().Place({0, 1}, {70, y}, {500, 90}, {0, 0.5f});
    widget->Place({1, 1}, {-70, y}, widget->SizeDelta(), {1, 0.5f});
}

Screen Build() {
    Screen s;
    s.canvas = UiFactory::CreateCanvas("Screen");
    GameObject* root = Obj(s.canvas);

    auto* background = RectTransform::Create("Background", root);
    background->Stretch();
    auto* back = background->GetGameObject().AddComponent<Image>();
    back->SetSprite(Sprite::Load("Background"));
    if (!back->GetSprite()) back->SetColor(Color::FromBytes(92, 140, 220));

    s.title = UiFactory::CreateText(root, "Title", "Quillo", 120, UiFactory::Paper);
    s.title->SetBold(true);
    s.title->GetRectTransform().Place({0.5f, 1}, {0, -150}, {900, 160});

    s.panel = UiFactory::CreatePanel(root, "Panel", {940, 1480});
    Rect(s.panel)->SetAnchoredPosition({0, -40});
    GameObject* panel = Obj(s.panel);

    Text* heading = UiFactory::CreateText(panel, "Heading", "Settings", 68);
    heading->SetBold(true);
    heading->GetRectTransform().Place({0.5f, 1}, {0, -90}, {800, 100});

    s.music = UiFactory::CreateToggle(panel, "Music", true);
    CaptionRow(panel, "Music", -200, Rect(s.music));
    s.vibration = UiFactory::CreateToggle(panel, "Vibration", false);
    CaptionRow(panel, "Vibration", -310, Rect(s.vibration));

    s.name = UiFactory::CreateInputField(panel, "Name", "Your name");
    Rect(s.name)->Place({0.5f, 1}, {0, -440}, {800, 110});
    s.name->SetText("Ada Lovelace");
    s.name->ActivateInputField();
    s.password = UiFactory::CreateInputField(panel, "Password", "Password", true);
    Rect(s.password)->Place({0.5f, 1}, {0, -570}, {800, 110});
    s.password->SetText("secret42");

    Text* caption = UiFactory::CreateText(panel, "ProgressCaption", "Level progress  60%", 44,
                                          UiFactory::Muted, TextAnchor::MiddleLeft);
    caption->GetRectTransform().Place({0.5f, 1}, {0, -670}, {800, 60});
    s.progress = UiFactory::CreateProgressBar(panel, "Progress", {800, 56}, 0.6f);
    Rect(s.progress)
        ->GetGameObject()
        .Parent()
        ->GetComponent<RectTransform>()
        ->Place({0.5f, 1}, {0, -735}, {800, 56});

    s.list = UiFactory::CreateScrollList(panel, "Levels", {800, 400});
    Rect(s.list)->Place({0.5f, 1}, {0, -990}, {800, 400});
    const char* rows[] = {"Level 1  ★★★", "Level 2  ★★", "Уровень 3  ★", "关卡 4",
                          "Level 5",      "Level 6",     "Level 7",      "Level 8"};
    for (const char* row : rows) {
        Image* item = UiFactory::CreatePanel(Obj(s.list->Content()), row, {700, 96}, "PanelDark");
        item->GetGameObject().AddComponent<LayoutElement>()->SetPreferredHeight(96);
        Text* text =
            UiFactory::CreateText(Obj(item), "Label", row, 44, UiFactory::Paper, TextAnchor::MiddleLeft);
        text->GetRectTransform().Stretch({36, 0}, {-36, 0});
    }

    // Scrolled a little: the first row is cut by the top of the viewport, a fourth one shows.
    s.list->Content()->SetAnchoredPosition({0, 150});

    s.play = UiFactory::CreateButton(panel, "Play", "Play", UiFactory::ButtonColor::Green, {400, 150});
    Rect(s.play)->Place({0.5f, 0}, {-215, 130}, {400, 150});
    s.play->GetGameObject().AddComponent<ShineEffect>()->Play();
    s.shop = UiFactory::CreateButton(panel, "Shop", "Shop", UiFactory::ButtonColor::Blue, {400, 150});
    Rect(s.shop)->Place({0.5f, 0}, {215, 130}, {400, 150});
    s.locked = UiFactory::CreateButton(root, "Locked", "Locked", UiFactory::ButtonColor::Orange, {500, 130});
    Rect(s.locked)->Place({0.5f, 0}, {0, 90}, {500, 130});
    s.locked->SetInteractable(false);
    return s;
}

class UiScreenRenderTest : public Testing::HeadlessFixture {
protected:
    // The centre of a widget in screen pixels.
    static Vector2 CentreOf(Component* c) { return Rect(c)->WorldRect().Center(); }
    SDL_Color At(Vector2 p) { return PixelAtScreen(static_cast<int>(p.x), static_cast<int>(p.y)); }
    static bool Greenish(SDL_Color c) { return c.g > c.r + 40 && c.g > c.b + 40; }
    static bool Bluish(SDL_Color c) { return c.b > c.r + 60; }
    static int Luma(SDL_Color c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }
    // Pixels in a screen rectangle much darker than the paper around them (type on a panel).
    int DarkPixels(const Engine::Rect& r, int below) {
        auto frame = GetDisplay().ReadFrame();
        if (!frame) return 0;
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                Uint32 p =
                    static_cast<const Uint32*>(frame->pixels)[(frame->h - 1 - y) * (frame->pitch / 4) + x];
                SDL_Color c;
                SDL_GetRGBA(p, frame->format, &c.r, &c.g, &c.b, &c.a);
                if (Luma(c) < below) ++count;
            }
        }
        return count;
    }
};

TEST_F(UiScreenRenderTest, DrawsEveryWidget) {
    Screen s = Build();
    RunSeconds(0.4f); // the shine is halfway across the Play button
    SaveScreenshot("UiScreen");

    // The panel is light; its heading has dark type on it.
    Vector2 panelPoint = Rect(s.panel)->WorldRect().Center() + Vector2{0, 310};
    EXPECT_GT(Luma(At(panelPoint)), 200);
    Engine::Rect heading = Obj(s.panel)->FindChild("Heading")->GetComponent<RectTransform>()->WorldRect();
    EXPECT_GT(DarkPixels(heading, 120), 150);

    // Buttons in their colours; the one that is not interactable is grey.
    EXPECT_TRUE(Bluish(At(CentreOf(s.shop) + Vector2{-80, 20})));
    EXPECT_TRUE(Greenish(At(CentreOf(s.play) + Vector2{80, 20})));
    SDL_Color locked = At(CentreOf(s.locked) + Vector2{-90, 15});
    EXPECT_LT(std::abs(locked.r - locked.b), 40) << "grey, not orange";

    // The switches: on is green, off is not (left of the knob on either).
    Engine::Rect music = Rect(s.music)->WorldRect();
    Engine::Rect vibration = Rect(s.vibration)->WorldRect();
    EXPECT_TRUE(Greenish(At({music.x + music.width * 0.25f, music.Center().y})));
    EXPECT_FALSE(Greenish(At({vibration.x + vibration.width * 0.75f, vibration.Center().y})));

    // The focused field shows a caret; the other one shows stars for its letters.
    EXPECT_EQ(s.name->TextComponent()->Caret(), 12);

    // The bar is filled to 60%: green at a third, not at nine tenths.
    Engine::Rect bar = Rect(s.progress)->WorldRect();
    EXPECT_TRUE(Greenish(At({bar.x + bar.width * 0.3f, bar.Center().y})));
    EXPECT_FALSE(Greenish(At({bar.x + bar.width * 0.9f, bar.Center().y})));

    // The password shows stars.
    EXPECT_EQ(s.password->TextComponent()->GetText(), "********");

    // The list clips its rows: below the list's frame the panel is light again.
    Engine::Rect list = Rect(s.list)->WorldRect();
    EXPECT_GT(Luma(At({list.Center().x, list.y - 6})), 200);
}

TEST_F(UiScreenRenderTest, GlassDimsEverythingBeneath) {
    Screen s = Build();
    RunFrames(1);
    Vector2 point = Rect(s.panel)->WorldRect().Center() + Vector2{0, 310};
    int before = Luma(At(point));
    Canvas* top = UiFactory::CreateCanvas("Popups", 10);
    UiFactory::CreateGlass(Obj(top), {0, 0, 0, 0.5f});
    RunFrames(1);
    int after = Luma(At(point));
    EXPECT_NEAR(after, before / 2, 6);
    SaveScreenshot("UiScreenGlass");
}

TEST_F(UiScreenRenderTest, DisabledCanvasDrawsNothing) {
    Screen s = Build();
    RunFrames(1);
    Vector2 point = CentreOf(s.play) + Vector2{80, 20};
    ASSERT_TRUE(Greenish(At(point)));
    s.canvas->SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(Greenish(At(point)));
}

TEST_F(UiScreenRenderTest, MissingArtFallsBackToSmoothRoundedShape) {
    Canvas* canvas = UiFactory::CreateCanvas("Fallback");
    Image* panel = UiFactory::CreatePanel(Obj(canvas), "Panel", {400, 400}, "NoSuchPanelArt");
    panel->SetColor(Color::FromBytes(250, 40, 40));
    RunFrames(1);
    ASSERT_NE(panel->GetSprite(), nullptr);
    Engine::Rect r = Rect(panel)->WorldRect(); // 200 x 200 pixels
    SDL_Color centre = At(r.Center());
    EXPECT_GT(centre.r, 230);
    EXPECT_LT(centre.g, 60);
    // The very corner is outside the rounding (the camera's background shows), and along the
    // curve there are pixels between the two: the edge is smoothed, not stepped.
    SDL_Color corner = At({r.x + 1, r.yMax() - 2});
    EXPECT_LT(corner.r, 120);
    bool blended = false;
    for (int i = 0; i < 20 && !blended; ++i) {
        SDL_Color c = At({r.x + i + 0.5f, r.yMax() - i - 0.5f});
        blended = c.r > 20 && c.r < 230;
    }
    EXPECT_TRUE(blended);
}

} // namespace
