/*
 * Builds the booster buttons, their offer popups, the treasure popup and the bar in code. Register
 * files nine builders under their classes' short names, and instantiating a template by such a
 * name runs its builder; BuildBar is not in that table and is called directly. Each builder makes
 * the child widgets first and adds the class that works with them last, because that class takes
 * pointers to them. One BoosterLook feeds both the button and the offer of a booster, so the two
 * show the same icon.
 */
#include "game/hud/boosterbar/BoosterBarTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/ContentSizeFitter.h"
#include "engine/ui/core/LayoutElement.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tweener/ScaleTweener.h"
#include "game/hud/boosterbar/BoosterBadge.h"
#include "game/hud/boosterbar/BoosterBarTerms.h"
#include "game/hud/boosterbar/BoosterButtons.h"
#include "game/hud/boosterbar/ChangeImagesBoosterButton.h"
#include "game/hud/boosterbar/ChangeImagesPopupView.h"
#include "game/hud/boosterbar/HammerBoosterButton.h"
#include "game/hud/boosterbar/HammerBoosterPopupView.h"
#include "game/hud/boosterbar/RemoveSameItemsBoosterButton.h"
#include "game/hud/boosterbar/RemoveSameItemsPopupView.h"
#include "game/hud/boosterbar/ShuffleBoosterButton.h"
#include "game/hud/boosterbar/ShuffleBoosterPopupView.h"
#include "game/hud/boosterbar/TreasureBoosterPopupView.h"
#include "game/hud/popups/HudWidgets.h"
#include "game/hud/popups/RewardedButton.h"

#include <array>
#include <string>
#include <string_view>

namespace Vesk::Quillo::BoosterBarTemplates {

namespace {

using HudWidgets::AddPopIn;
using HudWidgets::Picture;
using HudWidgets::Term;

using Engine::Vector2;

// RowWidth is PanelWidth less the 70 units of padding StackRows leaves at either side: 900 - 140 =
// 760. Change one and the others must follow, because the layout does not resize the rows.
constexpr float PanelWidth = 900;
constexpr float RowWidth = 760;
constexpr float OfferButtonWidth = 640;
constexpr float OfferButtonHeight = 150;
// The slot art's face sits above its lower lip: the icon centres on the face.
constexpr float SlotFaceLift = 0.03f;

// Every popup pops in: a quick out-back grow from the closable base's 80 %.

// A booster in its slot, as on the bar.
Engine::GameObject* Slot(Engine::GameObject* parent, const std::string& name, const std::string& icon,
                         float size) {
    // The slot gets a size but no place; both callers place it afterwards. The icon scales with
    // the slot: at size 300 it is 204 units wide and sits 9 above the centre.
    Engine::Image* slot = Picture(parent, name, "BoosterSlot");
    slot->GetRectTransform().SetSizeDelta({size, size});
    Engine::Image* glyph = Picture(&slot->GetGameObject(), "Icon", icon);
    glyph->GetRectTransform().Place({0.5f, 0.5f}, {0, size * SlotFaceLift}, {size * 0.68f, size * 0.68f});
    return &slot->GetGameObject();
}

// Icon is a sprite name, while Title and Text are localization terms that BuildOffer passes
// through Term. BuildButton uses the icon alone.
struct BoosterLook {
    std::string_view Icon;
    std::string_view Title;
    std::string_view Text;
};
constexpr BoosterLook Shuffle{"IconShuffle", BoosterBarTerms::ShuffleTitle, BoosterBarTerms::ShuffleText};
constexpr BoosterLook Hammer{"IconHammer", BoosterBarTerms::HammerTitle, BoosterBarTerms::HammerText};
constexpr BoosterLook RemoveSameItems{"IconRemoveSameItems", BoosterBarTerms::RemoveSameItemsTitle,
                                      BoosterBarTerms::RemoveSameItemsText};
constexpr BoosterLook ChangeImages{"IconChangeImages", BoosterBarTerms::ChangeImagesTitle,
                                   BoosterBarTerms::ChangeImagesText};

// The slot with the booster's icon and, at its top right, the stock badge.
template <class TButton>
Engine::GameObject* BuildButton(Engine::GameObject* parent, const BoosterLook& booster) {
    // The object is named after the button's class, the same name Register files its builder
    // under.
    auto* rect = Engine::RectTransform::Create(std::string(TButton::ShortTypeName()), parent);
    rect->SetSizeDelta({ButtonSize, ButtonSize});
    Engine::GameObject* root = &rect->GetGameObject();
    auto* face = root->AddComponent<Engine::Image>();
    face->SetSprite(Engine::UiFactory::InterfaceSprite("BoosterSlot"));
    root->AddComponent<Engine::Button>();
    Engine::Image* icon = Picture(root, "Icon", std::string(booster.Icon));
    icon->GetRectTransform().Place({0.5f, 0.5f}, {0, ButtonSize * SlotFaceLift},
                                   {ButtonSize * 0.66f, ButtonSize * 0.66f});

    Engine::Image* disc = Picture(root, "Badge", "BoosterBadge");
    // The disc hangs on the slot's top right corner, moved 14 units in and 14 down. The count
    // fills it less 12 on each side, so the number has 84 - 24 = 60 units each way.
    disc->GetRectTransform().Place({1, 1}, {-14, -14}, {84, 84});
    Engine::Text* count = HudWidgets::Label(&disc->GetGameObject(), "Count", "", 50);
    count->SetBold(true);
    count->GetRectTransform().Stretch({12, 12}, {-12, -12});
    // The count label is still empty here and stays so until the first SetCount on the badge.
    auto* badge = disc->GetGameObject().AddComponent<BoosterBadge>(count);
    root->AddComponent<TButton>(badge);
    return root;
}

// The panel's rows stack from under the ribbon down; the panel grows to hold the shown ones, so
// it shrinks when the VIP row is hidden.
void StackRows(HudWidgets::PopupFrame& frame) {
    Engine::GameObject& panel = frame.Panel->GetGameObject();
    auto* layout = panel.AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({70, 70, 120, 70});
    layout->SetSpacing(24);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The rows keep the size Row gives them; the layout only decides where they stand.
    layout->SetControlChildSize(false, false);
    layout->SetChildForceExpand(false, false);
    // The fitter replaces the height passed to Popup. The six rows of BuildOffer take 870 units,
    // their five gaps 5 * 24 = 120 and the padding 190, so the panel is 1180 high; hiding the 150
    // unit VIP row also removes a gap and leaves 1006.
    panel.AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    Engine::GameObject* ribbon = frame.Title->GetGameObject().Parent();
    // The close button and the title's ribbon have places of their own. Without this mark the
    // layout would stack them among the rows and add their height to the panel. A frame without a
    // close button gives null here, which the loop skips.
    for (Engine::GameObject* own : {frame.Close ? &frame.Close->GetGameObject() : nullptr, ribbon})
        if (own) own->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
}

// An empty box of fixed size for StackRows to stack, so rows show in the order they are made. The
// content goes inside the box, where the panel's layout does not move it and it can be placed
// freely.
Engine::GameObject* Row(Engine::Image* panel, const std::string& name, float height) {
    auto* rect = Engine::RectTransform::Create(name, &panel->GetGameObject());
    rect->SetSizeDelta({RowWidth, height});
    return &rect->GetGameObject();
}

// A wide button with an icon at its left and its label beside it.
Engine::Button* IconButton(Engine::GameObject* row, const std::string& name, const std::string& label,
                           Engine::UiFactory::ButtonColor colour, const std::string& icon) {
    Engine::Button* button =
        Engine::UiFactory::CreateButton(row, name, label, colour, {OfferButtonWidth, OfferButtonHeight});
    button->GetComponent<Engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0},
                                                         {OfferButtonWidth, OfferButtonHeight});
    Engine::Image* glyph = Picture(&button->GetGameObject(), "Icon", icon);
    // The icon stands at the left, clear of the label, which starts 150 units in. With 130 kept
    // free at the right, the label has 640 - 280 = 360 units; on the reward button the lock stands
    // in that right margin.
    glyph->GetRectTransform().Place({0, 0.5f}, {92, 8}, {92, 92});
    if (auto* text = button->GetComponentInChildren<Engine::Text>())
        text->GetRectTransform().Stretch({150, 14}, {-130, -6});
    return button;
}

// Builds the same offer for all four boosters: TPopup gives the object's name and the view class,
// booster the icon and the words. The rows are made from top to bottom as they show, and the
// widgets the view works with are gathered in parts on the way.
template <class TPopup>
Engine::GameObject* BuildOffer(Engine::GameObject* parent, const BoosterLook& booster) {
    HudWidgets::PopupFrame frame = HudWidgets::Popup(parent, std::string(TPopup::ShortTypeName()),
                                                     {PanelWidth, 1200}, Term(booster.Title), true);
    StackRows(frame);
    Engine::Image* panel = frame.Panel;

    Engine::GameObject* iconRow = Row(panel, "Booster", 230);
    Slot(iconRow, "Slot", std::string(booster.Icon), 230)
        ->GetComponent<Engine::RectTransform>()
        ->Place({0.5f, 0.5f}, {0, 0}, {230, 230});

    Engine::GameObject* textRow = Row(panel, "Description", 120);
    Engine::Text* description =
        Engine::UiFactory::CreateText(textRow, "Text", Term(booster.Text), 44, Engine::UiFactory::Muted);
    description->SetWrap(true);
    // A long translation wraps inside the 760 by 120 row and may shrink from size 44 down to 28 to
    // fit.
    description->SetBestFit(true, 28);
    description->GetRectTransform().Stretch();

    Engine::GameObject* stockRow = Row(panel, "OutOfStock", 70);
    Engine::Text* stock = HudWidgets::Label(stockRow, "Text", Term(BoosterBarTerms::OutOfStock), 50);
    stock->SetBold(true);
    stock->GetRectTransform().Stretch();

    ExtraClosedPopupView::Parts parts;
    parts.Close = frame.Close;
    parts.Description = description;

    Engine::GameObject* rewardRow = Row(panel, "Reward", OfferButtonHeight);
    // The label starts as a single space, not a term; the text object goes to the view as
    // RewardedText.
    Engine::Button* reward =
        IconButton(rewardRow, "Button", " ", Engine::UiFactory::ButtonColor::Green, "IconVideo");
    // Taken before the countdown is added below, so the search finds the button's own label and
    // not the countdown's text.
    parts.RewardedText = reward->GetComponentInChildren<Engine::Text>();
    // Locked until a video is ready: a lock at the right end counting the seconds to the next look.
    Engine::Image* lock = Picture(&reward->GetGameObject(), "Lock", "IconLock");
    // The lock is 104 wide and centred 78 from the right edge, so it reaches 78 + 52 = 130 units
    // in, just up to the label's margin.
    lock->GetRectTransform().Place({1, 0.5f}, {-78, 10}, {104, 104});
    Engine::Text* countdown = HudWidgets::Label(&lock->GetGameObject(), "Countdown", "", 40);
    countdown->SetBold(true);
    // The seconds stand 18 units below the lock's centre, in a box half the lock's width.
    countdown->GetRectTransform().Place({0.5f, 0.5f}, {0, -18}, {52, 44});
    // RewardedButton shares the object with the plain button, and the view receives it instead of
    // that button.
    parts.RewardButton = reward->GetGameObject().AddComponent<RewardedButton>(countdown, lock);

    Engine::GameObject* vipRow = Row(panel, "Subscription", OfferButtonHeight);
    parts.SubscriptionButton = IconButton(vipRow, "Button", Term(BoosterBarTerms::Vip),
                                          Engine::UiFactory::ButtonColor::Orange, "IconCrown");
    Engine::GameObject* shopRow = Row(panel, "Shop", OfferButtonHeight);
    parts.ShopButton = IconButton(shopRow, "Button", Term(BoosterBarTerms::Shop),
                                  Engine::UiFactory::ButtonColor::Blue, "IconShop");

    AddPopIn(frame.Root);
    // The view copies or reads parts here, so every field it needs must be filled above this line.
    frame.Root->AddComponent<TPopup>(parts);
    return frame.Root;
}

// Unlike the offers this panel has no stacked rows: it keeps its height of 1000, and each widget
// is placed by hand, measured from the top edge except for the Collect button, which is measured
// from the bottom.
Engine::GameObject* BuildTreasure(Engine::GameObject* parent) {
    HudWidgets::PopupFrame frame =
        HudWidgets::Popup(parent, std::string(TreasureBoosterPopupView::ShortTypeName()), {PanelWidth, 1000},
                          Term(BoosterBarTerms::TreasureTitle), false);
    Engine::GameObject* panel = &frame.Panel->GetGameObject();
    TreasureBoosterPopupView::Parts parts;

    parts.Text = HudWidgets::Label(panel, "Text", Term(BoosterBarTerms::TreasureText), 56);
    parts.Text->SetBold(true);
    parts.Text->GetRectTransform().Place({0.5f, 1}, {0, -170}, {RowWidth, 80});

    Engine::Image* burst = Picture(panel, "StarBurst", "StarBurst");
    // The burst and the slot share one centre, 470 below the top. At 560 against 300 the burst
    // shows 130 units beyond the slot on each side, so move both together.
    burst->GetRectTransform().Place({0.5f, 1}, {0, -470}, {560, 560});
    parts.StarBurst = &burst->GetGameObject();
    Engine::GameObject* slot = Slot(panel, "Slot", "IconChest", 300);
    slot->GetComponent<Engine::RectTransform>()->Place({0.5f, 1}, {0, -470}, {300, 300});
    // The search uses the name Slot gives its inner picture, so the two names must change
    // together. The view gets that picture, not the slot around it, and the chest is what it shows
    // at the start.
    parts.Image = slot->FindChild("Icon")->GetComponent<Engine::Image>();

    parts.Count = HudWidgets::Label(panel, "Count", "", 84, Engine::UiFactory::Ink);
    parts.Count->SetBold(true);
    parts.Count->GetRectTransform().Place({0.5f, 1}, {0, -690}, {240, 100});

    // Popup was called with false, where BuildOffer passes true and takes frame.Close; here the
    // Collect button fills the Close part. It is 640 * 0.75 = 480 units wide.
    parts.Close = Engine::UiFactory::CreateButton(panel, "Collect", Term(BoosterBarTerms::Collect),
                                                  Engine::UiFactory::ButtonColor::Green,
                                                  {OfferButtonWidth * 0.75f, OfferButtonHeight});
    parts.Close->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {0, 130},
                                                              {OfferButtonWidth * 0.75f, OfferButtonHeight});
    AddPopIn(frame.Root);
    frame.Root->AddComponent<TreasureBoosterPopupView>(parts);
    return frame.Root;
}

} // namespace

// The static makes the registration run once, however often Register is called.
void Register() {
    static const bool registered = [] {
        // The size must match the number of entries: a tenth would not compile, while a row taken
        // out without lowering the 9 would leave an empty entry to be registered.
        const std::array<Engine::Templates::Entry, 9> table{{
            {ShuffleBoosterButton::ShortTypeName(),
             [](Engine::GameObject* p) { return BuildButton<ShuffleBoosterButton>(p, Shuffle); }},
            {HammerBoosterButton::ShortTypeName(),
             [](Engine::GameObject* p) { return BuildButton<HammerBoosterButton>(p, Hammer); }},
            {RemoveSameItemsBoosterButton::ShortTypeName(),
             [](Engine::GameObject* p) {
                 return BuildButton<RemoveSameItemsBoosterButton>(p, RemoveSameItems);
             }},
            {ChangeImagesBoosterButton::ShortTypeName(),
             [](Engine::GameObject* p) { return BuildButton<ChangeImagesBoosterButton>(p, ChangeImages); }},
            {ShuffleBoosterPopupView::ShortTypeName(),
             [](Engine::GameObject* p) { return BuildOffer<ShuffleBoosterPopupView>(p, Shuffle); }},
            {HammerBoosterPopupView::ShortTypeName(),
             [](Engine::GameObject* p) { return BuildOffer<HammerBoosterPopupView>(p, Hammer); }},
            {RemoveSameItemsPopupView::ShortTypeName(),
             [](Engine::GameObject* p) { return BuildOffer<RemoveSameItemsPopupView>(p, RemoveSameItems); }},
            {ChangeImagesPopupView::ShortTypeName(),
             [](Engine::GameObject* p) { return BuildOffer<ChangeImagesPopupView>(p, ChangeImages); }},
            {TreasureBoosterPopupView::ShortTypeName(), &BuildTreasure},
        }};
        Engine::Templates::RegisterAll(table);
        return true;
    }();
    (void)registered;
}

BoosterButtons* BuildBar(Engine::GameObject* parent) {
    auto* rect = Engine::RectTransform::Create("BoosterButtons", parent);
    // Room for four buttons and the three gaps between them, one button for each booster kind
    // registered above. A fifth kind would need 5 and 4 here.
    rect->SetSizeDelta({4 * ButtonSize + 3 * ButtonSpacing, ButtonSize});
    auto* layout = rect->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(ButtonSpacing);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The buttons keep the ButtonSize set by BuildButton, so if fewer than four are shown they
    // stay together in the middle instead of spreading over the bar.
    layout->SetControlChildSize(false, false);
    layout->SetChildForceExpand(false, false);
    // The bar is made without buttons; the caller gets the BoosterButtons component, from which
    // the object itself can be reached.
    return rect->GetGameObject().AddComponent<BoosterButtons>();
}

} // namespace Vesk::Quillo::BoosterBarTemplates
