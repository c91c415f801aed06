/*
 * Builds the object trees of the chooser's templates in code. Each builder creates its widgets,
 * places them and then adds the view component, handing over the child widgets that component
 * works with. Creation order matters, as later siblings are drawn over earlier ones. Register
 * passes the table of named builders to Engine::Templates, where Instantiate finds them by name;
 * BuildRow is not in that table and reaches the chooser as a function in its Parts.
 */
#include "game/hud/chooser/ChooserTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/core/LayoutElement.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tweener/ScaleTweener.h"
#include "game/hud/chooser/ChooseAssetItem.h"
#include "game/hud/chooser/ChooseImagesItem.h"
#include "game/hud/chooser/ChooseImagesPopupView.h"
#include "game/hud/chooser/ChooserTerms.h"
#include "game/hud/chooser/DefaultChooseImageButton.h"
#include "game/hud/chooser/LevelChooseImageButton.h"
#include "game/hud/chooser/RewardChooseImageButton.h"
#include "game/hud/chooser/ShopChooseImageButton.h"
#include "game/hud/chooser/UnlockedAssetPopupView.h"
#include "game/hud/chooser/VIPChooseImageButton.h"
#include "game/hud/popups/HudTerms.h"
#include "game/hud/popups/HudWidgets.h"

#include <array>
#include <string>

namespace Vesk::Quillo::ChooserTemplates {

namespace {

using HudWidgets::AddPopIn;
using HudWidgets::Term;

using Engine::Vector2;

constexpr Vector2 ChooserSize{980, 1720};
constexpr Vector2 ListSize{900, 1380};
// Must leave room for the tallest content of a row, the 124-unit button, which BuildRow also
// shifts up by 4.
constexpr float RowHeight = 150;
constexpr float TileSize = 112;
constexpr float TileSpacing = 10;
constexpr float ButtonSize = 124;
constexpr Vector2 UnlockedSize{920, 900};
constexpr float CardSize = 150;
// Sets both the width of the card strip in BuildUnlocked and the number of cards handed to the
// popup.
constexpr int CardCount = 5;

// Makes a centred image that keeps its sprite's proportions. An empty sprite name leaves the image
// without one, for pictures that are only known later. Raycasts are off so that a picture lying on
// a button doesn't take the press meant for that button.
Engine::Image* Picture(Engine::GameObject* parent, const std::string& name, const std::string& sprite,
                       Vector2 size) {
    auto* rect = Engine::RectTransform::Create(name, parent);
    rect->Place({0.5f, 0.5f}, {0, 0}, size);
    auto* image = rect->GetGameObject().AddComponent<Engine::Image>();
    if (!sprite.empty()) image->SetSprite(Engine::Sprite::Load(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A tile in the board's look: the set's tinted background with its shine and rim, the picture on
// top.
Engine::GameObject* BuildTile(Engine::GameObject* parent) {
    auto* rect = Engine::RectTransform::Create(std::string(ChooseAssetItem::ShortTypeName()), parent);
    // The tile fixes its own size here; the row's layout group is told not to change it.
    rect->SetSizeDelta({TileSize, TileSize});
    auto* background = rect->GetGameObject().AddComponent<Engine::Image>();
    background->SetSprite(Engine::Sprite::Load("SingleBlockBackground"));
    background->SetRaycastTarget(false);
    Picture(&rect->GetGameObject(), "Shiny", "SingleBlockShiny", {TileSize, TileSize});
    Picture(&rect->GetGameObject(), "Rim", "SingleBlockRim", {TileSize, TileSize});
    // The picture is made last so that it lies over shine and rim. At 0.74 of 112 it is about 83
    // units wide, which leaves a border of some 14 units on each side. Its sprite is set later,
    // through ChooseAssetItem.
    Engine::Image* picture =
        Picture(&rect->GetGameObject(), "Picture", "", {TileSize * 0.74f, TileSize * 0.74f});
    rect->GetGameObject().AddComponent<ChooseAssetItem>(picture);
    return &rect->GetGameObject();
}

// A number on a round badge at the button's top right.
Engine::Text* CountBadge(Engine::GameObject* button, const std::string& name) {
    Engine::Image* badge = Picture(button, name, "Badge", {60, 60});
    // Anchored to the top right corner, with the badge's centre 10 units in from both edges, so a
    // 60-unit badge sticks out 20 units past the button at the top and at the right.
    badge->GetRectTransform().Place({1, 1}, {-10, -10}, {60, 60});
    Engine::Text* text = HudWidgets::Label(&badge->GetGameObject(), "Text", "", 34, Engine::UiFactory::Paper);
    text->SetBold(true);
    text->GetRectTransform().Stretch({4, 8}, {-4, -4});
    return text;
}

// Shared base of the VIP, level, reward and shop buttons: a round button centred in the row's
// button slot. The caller adds the component that gives it its behaviour. The name passed in is
// the class's short name, the same one the template is registered under.
Engine::Button* RoundRowButton(Engine::GameObject* parent, std::string_view name, const std::string& icon,
                               const std::string& colour) {
    Engine::Button* button = HudWidgets::RoundButton(parent, std::string(name), icon, colour, ButtonSize);
    button->GetComponent<Engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {ButtonSize, ButtonSize});
    return button;
}

Engine::GameObject* BuildDefaultButton(Engine::GameObject* parent) {
    auto* rect =
        Engine::RectTransform::Create(std::string(DefaultChooseImageButton::ShortTypeName()), parent);
    // The box is 0.8 of the button size, about 99 units, while the check mark below is the full
    // 124, so the mark reaches roughly 12 units past the box on each side.
    rect->Place({0.5f, 0.5f}, {0, 0}, {ButtonSize * 0.8f, ButtonSize * 0.8f});
    auto* box = rect->GetGameObject().AddComponent<Engine::Image>();
    box->SetSprite(Engine::UiFactory::InterfaceSprite("Checkbox"));
    auto* button = rect->GetGameObject().AddComponent<Engine::Button>();
    button->SetPressedScale(0.92f);
    // A separate child, because DefaultChooseImageButton shows and hides the mark by switching
    // this object on and off; the box has to stay visible when the set is not selected.
    Engine::Image* check = Picture(&rect->GetGameObject(), "Check", "Checkmark", {ButtonSize, ButtonSize});
    rect->GetGameObject().AddComponent<DefaultChooseImageButton>(check);
    return &rect->GetGameObject();
}

Engine::GameObject* BuildVipButton(Engine::GameObject* parent) {
    Engine::Button* button =
        RoundRowButton(parent, VIPChooseImageButton::ShortTypeName(), "IconCrown", "Blue");
    button->GetGameObject().AddComponent<VIPChooseImageButton>();
    return &button->GetGameObject();
}

Engine::GameObject* BuildLevelButton(Engine::GameObject* parent) {
    Engine::Button* button =
        RoundRowButton(parent, LevelChooseImageButton::ShortTypeName(), "IconLock", "Grey");
    Engine::Text* level = CountBadge(&button->GetGameObject(), "Level");
    // The parent of the text is the badge image. It is moved from the top right corner to the
    // bottom centre and widened to 92 by 52, which gives longer level numbers more room than the
    // round badge.
    level->GetGameObject().Parent()->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {0, 8},
                                                                                  {92, 52});
    level->GetGameObject().Parent()->GetComponent<Engine::Image>()->SetSprite(
        Engine::UiFactory::InterfaceSprite("PanelDark"));
    // Picture turned aspect keeping on; it has to be off here for the panel sprite to fill the
    // whole 92 by 52 area.
    level->GetGameObject().Parent()->GetComponent<Engine::Image>()->SetPreserveAspect(false);
    button->GetGameObject().AddComponent<LevelChooseImageButton>(level);
    return &button->GetGameObject();
}

Engine::GameObject* BuildRewardButton(Engine::GameObject* parent) {
    Engine::Button* button =
        RoundRowButton(parent, RewardChooseImageButton::ShortTypeName(), "IconVideo", "Green");
    // Starts out empty; the text is handed to RewardChooseImageButton, which is added once the
    // badge exists.
    Engine::Text* count = CountBadge(&button->GetGameObject(), "Count");
    button->GetGameObject().AddComponent<RewardChooseImageButton>(count);
    return &button->GetGameObject();
}

Engine::GameObject* BuildShopButton(Engine::GameObject* parent) {
    Engine::Button* button =
        RoundRowButton(parent, ShopChooseImageButton::ShortTypeName(), "IconShop", "Orange");
    button->GetGameObject().AddComponent<ShopChooseImageButton>();
    return &button->GetGameObject();
}

// One row: the preview tiles from the left, the button at the right.
ChooseImagesItem* BuildRow(Engine::GameObject* parent) {
    Engine::Image* card = Engine::UiFactory::CreatePanel(parent, "ChooseImagesItem", {0, RowHeight}, "Panel");
    card->SetBorderScale(0.6f);
    // The list's layout reads the height from this element, so it repeats the panel's own height.
    card->GetGameObject().AddComponent<Engine::LayoutElement>()->SetPreferredHeight(RowHeight);
    auto* tiles = Engine::RectTransform::Create("Images", &card->GetGameObject());
    // Room for five tiles and the four gaps between them: 5 * 112 + 4 * 10 = 600. A set with more
    // preview positions would run past this width towards the button.
    const float tilesWidth = TileSize * 5 + TileSpacing * 4;
    // Anchor and pivot are both at the left middle, so the strip starts 28 units from the row's
    // left edge and ends at 628.
    tiles->Place({0, 0.5f}, {28, 4}, {tilesWidth, TileSize}, {0, 0.5f});
    auto* layout = tiles->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(TileSpacing);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    // Tiles keep the size BuildTile gave them and are not spread out, so a set with fewer than
    // five tiles stays packed at the left.
    layout->SetControlChildSize(false, false);
    layout->SetChildForceExpand(false, false);
    auto* button = Engine::RectTransform::Create("Button", &card->GetGameObject());
    // The position is that of the button's centre: -30 - 62 = -92 from the right edge, which
    // leaves a margin of 30 units beside the 124-unit button.
    button->Place({1, 0.5f}, {-30 - ButtonSize / 2, 4}, {ButtonSize, ButtonSize});
    return card->GetGameObject().AddComponent<ChooseImagesItem>(&tiles->GetGameObject(),
                                                                &button->GetGameObject());
}

Engine::GameObject* BuildChooser(Engine::GameObject* parent) {
    HudWidgets::PopupFrame frame =
        HudWidgets::Popup(parent, std::string(ChooseImagesPopupView::ShortTypeName()), ChooserSize,
                          Term(HudTerms::Pictures), true);
    Engine::GameObject* panel = &frame.Panel->GetGameObject();
    // The localized text still contains its {0} here; ChooseImagesPopupView::OnCreated puts the
    // number in, so the label must be given the term before the view is added.
    Engine::Text* description =
        Engine::UiFactory::CreateText(panel, "Description", Term(ChooserTerms::Description), 44);
    description->SetWrap(true);
    description->SetBestFit(true, 26);
    // Hangs from the panel's top edge and covers 150 to 280 units below it. The list stands 50
    // units above the bottom and is 1380 high, so in the 1720-unit panel it begins 290 units below
    // the top, 10 under this text. Changing one of these sizes means checking the other.
    description->GetRectTransform().Place({0.5f, 1}, {0, -150}, {860, 130}, {0.5f, 1});
    Engine::ScrollRect* list = Engine::UiFactory::CreateScrollList(panel, "List", ListSize, 12);
    list->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {0, 50}, ListSize, {0.5f, 0});
    // The close button stays on top of the list.
    frame.Close->GetTransform().SetAsLastSibling();
    ChooseImagesPopupView::Parts parts;
    parts.Close = frame.Close;
    parts.Description = description;
    // Passed as a plain function, which the view calls once for each row with the list's content
    // as parent.
    parts.Row = &BuildRow;
    parts.Content = list->Content();
    AddPopIn(frame.Root);
    // Added last, because the view takes its widgets from parts and all of them have to exist by
    // now.
    frame.Root->AddComponent<ChooseImagesPopupView>(std::move(parts));
    return frame.Root;
}

Engine::GameObject* BuildUnlocked(Engine::GameObject* parent) {
    auto* root = Engine::RectTransform::Create(std::string(UnlockedAssetPopupView::ShortTypeName()), parent);
    // The root fills its parent, so the burst, which is larger than the panel, can spread out
    // around it.
    root->Stretch();
    // The burst turns behind the panel, so it is made first.
    Engine::Image* burst = Picture(&root->GetGameObject(), "StarBurst", "StarBurst", {1300, 1300});
    burst->GetRectTransform().Place({0.5f, 0.5f}, {0, 260}, {1300, 1300});
    Engine::Image* panel = Engine::UiFactory::CreatePanel(&root->GetGameObject(), "Panel", UnlockedSize);
    auto* ribbon = Engine::UiFactory::CreatePanel(&panel->GetGameObject(), "Header",
                                                  {UnlockedSize.x * 0.72f, 150}, "PanelHeader");
    // Centred on the panel's top edge, so half of the ribbon's 150 units rises above the panel and
    // half covers it. The message text further down starts 120 units below that edge and so clears
    // the ribbon's lower 75.
    ribbon->GetRectTransform().Place({0.5f, 1}, {0, 0}, {UnlockedSize.x * 0.72f, 150});
    Engine::Text* title = HudWidgets::Label(&ribbon->GetGameObject(), "Title",
                                            Term(ChooserTerms::UnlockedTitle), 64, Engine::UiFactory::Paper);
    title->SetBold(true);
    title->GetRectTransform().Stretch({40, 26}, {-40, -20});
    Engine::Text* text =
        Engine::UiFactory::CreateText(&panel->GetGameObject(), "Text", Term(ChooserTerms::UnlockedText), 48);
    text->SetWrap(true);
    text->SetBestFit(true, 28);
    text->GetRectTransform().Place({0.5f, 1}, {0, -120}, {780, 200}, {0.5f, 1});

    UnlockedAssetPopupView::Parts parts;
    auto* cards = Engine::RectTransform::Create("Cards", &panel->GetGameObject());
    const float gap = 12;
    // Five cards of 150 and four gaps of 12 make 798 units, which fits the 920-unit panel with 61
    // to spare on each side.
    const float width = CardCount * CardSize + (CardCount - 1) * gap;
    cards->Place({0.5f, 0.5f}, {0, -30}, {width, CardSize + 20});
    for (int i = 0; i < CardCount; ++i) {
        // The frame sits behind its card; the card's first child is the picture.
        const float x = -width / 2 + CardSize / 2 + i * (CardSize + gap);
        Engine::Image* slot = Picture(&cards->GetGameObject(), "Slot", "SingleBlock", {CardSize, CardSize});
        slot->GetRectTransform().Place({0.5f, 0.5f}, {x, 0}, {CardSize, CardSize});
        Engine::Image* card = Picture(&slot->GetGameObject(), "Card", "SingleBlockBackground",
                                      {CardSize * 0.86f, CardSize * 0.86f});
        // Nested in the card, and the card in the slot, so that moving the slot moves all three.
        // The picture has no sprite yet.
        Picture(&card->GetGameObject(), "Picture", "", {CardSize * 0.66f, CardSize * 0.66f});
        // The popup receives the cards, not the slots, in order from left to right.
        parts.Items.push_back(card);
    }
    Engine::Button* customize =
        Engine::UiFactory::CreateButton(&panel->GetGameObject(), "Customize", Term(ChooserTerms::Customize),
                                        Engine::UiFactory::ButtonColor::Blue, {520, 150});
    // Anchored to the bottom edge with its centre 140 units up, so the button covers 65 to 215
    // units above the panel's bottom.
    customize->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {0, 140}, {520, 150});
    Engine::Button* close =
        HudWidgets::RoundButton(&panel->GetGameObject(), "Close", "IconClose", "Red", 120);
    // The centre lies 30 units inside the top right corner, so the 120-unit button sticks out 30
    // units past both edges.
    close->GetComponent<Engine::RectTransform>()->Place({1, 1}, {-30, -30}, {120, 120});
    parts.Close = close;
    parts.StarBurst = &burst->GetGameObject();
    parts.Customize = customize;
    AddPopIn(&root->GetGameObject());
    root->GetGameObject().AddComponent<UnlockedAssetPopupView>(parts);
    return &root->GetGameObject();
}

// Pairs each class's short name with its builder. Instantiate looks templates up by these names,
// so the button name that a set type carries and ChooseImagesItem::TileTemplate must match an
// entry here. The array size is written out: adding a template means raising it as well.
const std::array<Engine::Templates::Entry, 8> Entries{{
    {ChooseImagesPopupView::ShortTypeName(), &BuildChooser},
    {ChooseAssetItem::ShortTypeName(), &BuildTile},
    {DefaultChooseImageButton::ShortTypeName(), &BuildDefaultButton},
    {VIPChooseImageButton::ShortTypeName(), &BuildVipButton},
    {LevelChooseImageButton::ShortTypeName(), &BuildLevelButton},
    {RewardChooseImageButton::ShortTypeName(), &BuildRewardButton},
    {ShopChooseImageButton::ShortTypeName(), &BuildShopButton},
    {UnlockedAssetPopupView::ShortTypeName(), &BuildUnlocked},
}};

} // namespace

// A function-local static is initialized once, even when several threads arrive together, so
// repeated calls do nothing more.
void Register() {
    static const bool registered = [] {
        Engine::Templates::RegisterAll(Entries);
        return true;
    }();
    (void)registered;
}

} // namespace Vesk::Quillo::ChooserTemplates
