// A small shop screen built from the framework's widgets and drawn headless: a safe-area panel
// above the banner strip, tabs whose header list marks the chosen tab, a list with one entry
// selected, a counting coin total, an offer countdown, a ribbon raised by its sorting order and
// a hidden badge whose nested canvases are switched off. Checked on pixels and saved for a look:
// <build>/test-screenshots/UiWidgets.png.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/timers/Countdown.h"
#include "framework/ui/accessory/CounterText.h"
#include "framework/ui/lists/ListView.h"
#include "framework/ui/lists/ListViewItem.h"
#include "framework/ui/lists/TabView.h"
#include "framework/ui/lists/TabViewContent.h"
#include "framework/ui/widgets/CountdownView.h"
#include "framework/ui/widgets/SafeArea.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Engine;
using namespace Vesk::UI;

namespace {

constexpr Color Backdrop = Color::FromBytes(92, 140, 220);
constexpr Color PanelColor = Color::FromBytes(246, 249, 255);
constexpr Color Underline = Color::FromBytes(255, 150, 20);
constexpr Color Check = Color::FromBytes(40, 190, 70);
constexpr Color BadgeRed = Color::FromBytes(230, 30, 30);
constexpr Color RibbonYellow = Color::FromBytes(250, 215, 30);

// A widget with nothing of its own but the base's looks control.
class Badge : public UIBaseBehaviour {};

struct Shop {
    RectTransform* safe = nullptr;
    TabView* tabs = nullptr;
    ListView* boosters = nullptr;
    Accessory::CounterText* coins = nullptr;
    CountdownView* offer = nullptr;
    Badge* ribbon = nullptr;
    Badge* hidden = nullptr;
    Image* ribbonImage = nullptr;
    Image* hiddenInner = nullptr;
    std::shared_ptr<Vesk::Countdown> countdown;
};

GameObject* Obj(Component* c) {
    return &c->GetGameObject();
}
RectTransform* Rect(Component* c) {
    return c->GetComponent<RectTransform>();
}

Image* Solid(GameObject* parent, const std::string& name, Color color) {
    auto* rect = RectTransform::Create(name, parent);
    auto* image = rect->GetGameObject().AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// A button made into a list entry: its label, and a picture shown while it is selected.
ListViewItem* Entry(GameObject* parent, const std::string& label, UiFactory::ButtonColor color, Vector2 size,
                    Image* mark) {
    Button* button = UiFactory::CreateButton(parent, label, label, color, size);
    auto* item = Obj(button)->AddComponent<ListViewItem>();
    item->SetTextField(Obj(button)->FindChild("Label")->GetComponent<Text>());
    mark->GetGameObject().SetParent(Obj(button), false);
    item->SetSelectedImage(mark);
    return item;
}

Shop Build() {
    Shop s;
    Canvas* canvas = UiFactory::CreateCanvas("Screen");
    GameObject* root = Obj(canvas);
    Solid(root, "Backdrop", Backdrop)->GetRectTransform().Stretch();

    // The safe area, less the banner strip at the bottom.
    s.safe = RectTransform::Create("Safe", root);
    s.safe->Stretch(); // the safe area sets the anchors; the edges sit on them
    s.safe->GetGameObject().SetActive(false);
    s.safe->GetGameObject().AddComponent<Vesk::SafeArea>()->SetUseBanner(true);
    s.safe->GetGameObject().SetActive(true);
    GameObject* safe = &s.safe->GetGameObject();
    auto* panel = safe->AddComponent<Image>();
    panel->SetColor(PanelColor);

    // Created before the tabs, so it would lie under them but for its own sorting order.
    s.ribbonImage = Solid(safe, "Ribbon", RibbonYellow);
    s.ribbonImage->GetRectTransform().Place({1, 1}, {-20, -270}, {220, 76}, {1, 1});
    s.ribbon = Obj(s.ribbonImage)->AddComponent<Badge>();
    s.ribbon->SetSortingOrder(10);
    Text* sale = UiFactory::CreateText(Obj(s.ribbonImage), "Sale", "SALE", 44, UiFactory::Ink);
    sale->SetBold(true);
    sale->GetRectTransform().Stretch();

    Text* title = UiFactory::CreateText(safe, "Title", "Shop", 96);
    title->SetBold(true);
    title->GetRectTransform().Place({0.5f, 1}, {0, -110}, {900, 150});

    s.coins =
        UiFactory::CreateText(safe, "Coins", "", 60)->GetGameObject().AddComponent<Accessory::CounterText>();
    Rect(s.coins)->Place({0.5f, 1}, {0, -230}, {900, 90});
    s.coins->SetPrefix("Coins: ");
    s.coins->Reset();

    // Tabs: a row of headers and the pages beneath them.
    auto* tabsRect = RectTransform::Create("Tabs", safe);
    tabsRect->Stretch({60, 260}, {-60, -300});
    s.tabs = tabsRect->GetGameObject().AddComponent<TabView>();
    auto* headersRect = RectTransform::Create("Headers", &tabsRect->GetGameObject());
    headersRect->Place({0.5f, 1}, {0, 0}, {960, 130}, {0.5f, 1});
    auto* row = headersRect->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(20);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    row->SetChildForceExpand(false, false);
    auto* headers = headersRect->GetGameObject().AddComponent<ListView>();
    headers->SetSelectedColor(Color::FromBytes(255, 236, 140));
    headers->SetDefaultColor(UiFactory::Paper);
    auto* pagesRect = RectTransform::Create("Pages", &tabsRect->GetGameObject());
    pagesRect->Stretch({0, 0}, {0, -160});
    Solid(&pagesRect->GetGameObject(), "PageBack", Color::FromBytes(225, 233, 248))
        ->GetRectTransform()
        .Stretch();
    s.tabs->SetListView(headers);
    s.tabs->SetContents(&pagesRect->GetGameObject());

    const char* names[] = {"Boosters", "Pictures", "Coins"};
    for (const char* name : names) {
        Image* line = Solid(nullptr, "Underline", Underline);
        line->GetRectTransform().Place({0.5f, 0}, {0, -14}, {240, 14}, {0.5f, 1});
        ListViewItem* header = Entry(nullptr, name, UiFactory::ButtonColor::Blue, {300, 120}, line);
        auto* page = RectTransform::Create(std::string(name) + "Page");
        page->Stretch();
        auto* content = page->GetGameObject().AddComponent<TabViewContent>();
        content->SetHeader(name);
        s.tabs->Add(TabViewItem(header, content));
    }
    // The second page is plain green, so a page that should be off would show.
    GameObject* pictures = Obj(s.tabs->Items()[1].Content());
    Solid(pictures, "Fill", Color::FromBytes(20, 200, 20))->GetRectTransform().Stretch();

    // The first page: a column of boosters, one of them chosen.
    GameObject* boostersPage = Obj(s.tabs->Items()[0].Content());
    auto* listRect = RectTransform::Create("BoosterList", boostersPage);
    listRect->Stretch({40, 40}, {-40, -40});
    auto* column = listRect->GetGameObject().AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(24);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    column->SetChildForceExpand(false, false);
    s.boosters = listRect->GetGameObject().AddComponent<ListView>();
    s.boosters->SetSelectedColor(UiFactory::Paper);
    s.boosters->SetDefaultColor(Color::FromBytes(60, 70, 90));
    const char* boosters[] = {"Shuffle", "Hammer", "Rocket", "Rainbow"};
    for (const char* name : boosters) {
        Image* mark = Solid(nullptr, "Check", Check);
        mark->GetRectTransform().Place({1, 0.5f}, {-40, 0}, {70, 70}, {1, 0.5f});
        s.boosters->Add(Entry(nullptr, name, UiFactory::ButtonColor::Grey, {860, 130}, mark));
    }

    s.offer = UiFactory::CreateText(safe, "Offer", "", 52, UiFactory::Ink)
                  ->GetGameObject()
                  .AddComponent<CountdownView>();
    s.offer->SetText(s.offer->GetComponent<Text>());
    s.offer->SetFormat("'Offer ends in 'hh\\:mm\\:ss");
    Rect(s.offer)->Place({0.5f, 0}, {0, 110}, {900, 90});
    s.countdown = std::make_shared<Vesk::Countdown>();
    s.countdown->SetInterval(1 * 3600 + 2 * 60 + 3);
    s.countdown->Start();
    s.offer->SetCountdown(s.countdown);

    // A badge with a canvas of its own and one inside, hidden while its object stays active.
    Image* badge = Solid(safe, "Badge", BadgeRed);
    badge->GetRectTransform().Place({0, 1}, {30, -30}, {160, 160}, {0, 1});
    s.hiddenInner = Solid(Obj(badge), "Inner", BadgeRed);
    s.hiddenInner->GetRectTransform().Stretch({40, 40}, {-40, -40});
    Obj(s.hiddenInner)->AddComponent<Canvas>();
    s.hidden = Obj(badge)->AddComponent<Badge>();
    s.hidden->SetVisibility(false);
    return s;
}

class UiWidgetsScreen : public Testing::HeadlessFixture {
protected:
    SDL_Color At(Vector2 p) { return PixelAtScreen(static_cast<int>(p.x), static_cast<int>(p.y)); }
    static bool Near(SDL_Color c, Color expected, int tolerance = 12) {
        auto channel = [&](Uint8 actual, float wanted) {
            return std::abs(actual - static_cast<int>(wanted * 255 + 0.5f)) <= tolerance;
        };
        return channel(c.r, expected.r) && channel(c.g, expected.g) && channel(c.b, expected.b);
    }
    static Vector2 CentreOf(Component* c) { return Rect(c)->WorldRect().Center(); }
    // A tap on a widget: press and release at its centre, a frame each.
    void Tap(Component* widget) {
        Input::InjectPointerDown(CentreOf(widget));
        RunFrames(1);
        Input::InjectPointerUp(CentreOf(widget));
        RunFrames(1);
    }
};

TEST_F(UiWidgetsScreen, DrawsTheShop) {
    Shop s = Build();
    s.boosters->SetSelectedIndex(1);
    s.tabs->SetSelectedIndex(0);
    s.coins->SetValue(1234);
    RunSeconds(0.8f);
    SaveScreenshot("UiWidgets");

    // The counter has arrived and the countdown shows its time.
    EXPECT_EQ(s.coins->GetComponent<Text>()->GetText(), "Coins: 1234");
    EXPECT_EQ(s.offer->GetComponent<Text>()->GetText(), "Offer ends in 01:02:03");

    // Below the safe panel lies the banner strip, where the backdrop shows.
    const float height = static_cast<float>(FrameHeight);
    EXPECT_TRUE(Near(At({20, height * 0.04f}), Backdrop));
    EXPECT_TRUE(Near(At({20, height * 0.12f}), PanelColor));

    // Only the chosen tab's header is underlined, and only its page is up.
    ListViewItem* first = s.tabs->Items()[0].HeaderItem();
    ListViewItem* second = s.tabs->Items()[1].HeaderItem();
    EXPECT_TRUE(Near(At(CentreOf(first->Image())), Underline));
    EXPECT_FALSE(second->Image()->Enabled());
    EXPECT_FALSE(Near(At(CentreOf(second) + Vector2{0, -Rect(second)->Size().y * 0.5f - 4}), Underline));
    EXPECT_FALSE(Obj(s.tabs->Items()[1].Content())->ActiveSelf());

    // The chosen booster carries its check mark; the others do not.
    ListViewItem* hammer = s.boosters->Items()[1].Get();
    ListViewItem* rocket = s.boosters->Items()[2].Get();
    EXPECT_TRUE(Near(At(CentreOf(hammer->Image())), Check));
    EXPECT_FALSE(rocket->Image()->Enabled());
    EXPECT_EQ(hammer->Color(), UiFactory::Paper);

    // The ribbon lies over the tabs by its sorting order.
    Engine::Rect ribbon = Rect(s.ribbonImage)->WorldRect();
    EXPECT_TRUE(Near(At({ribbon.x + 8, ribbon.y + 8}), RibbonYellow));

    // The hidden badge draws nothing, though its object stays active.
    EXPECT_TRUE(Obj(s.hidden)->ActiveInHierarchy());
    EXPECT_TRUE(Near(At(CentreOf(s.hiddenInner)), PanelColor));
}

TEST_F(UiWidgetsScreen, ShowingTheBadgeAgainDrawsItsCanvases) {
    Shop s = Build();
    RunFrames(1);
    ASSERT_FALSE(Near(At(CentreOf(s.hiddenInner)), BadgeRed));
    s.hidden->SetVisibility(true);
    RunFrames(1);
    EXPECT_TRUE(Near(At(CentreOf(s.hiddenInner)), BadgeRed));
    Engine::Rect badge = Rect(s.hidden)->WorldRect();
    EXPECT_TRUE(Near(At({badge.x + 6, badge.Center().y}), BadgeRed)) << "the outer canvas draws as well";
    SaveScreenshot("UiWidgetsBadgeShown");
}

TEST_F(UiWidgetsScreen, ClickingATabHeaderSwitchesThePage) {
    Shop s = Build();
    s.tabs->SetSelectedIndex(0);
    RunFrames(1);
    Tap(s.tabs->Items()[1].HeaderItem());
    EXPECT_EQ(s.tabs->SelectedIndex(), 1);
    GameObject* pictures = Obj(s.tabs->Items()[1].Content());
    EXPECT_TRUE(pictures->ActiveSelf());
    EXPECT_TRUE(Near(At(CentreOf(pictures->GetComponent<RectTransform>())), Color::FromBytes(20, 200, 20)));
    SaveScreenshot("UiWidgetsPictures");
}

} // namespace
