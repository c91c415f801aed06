/*
 * Builds popup object trees in code and registers the builders as templates. Each builder gets a
 * frame from HudWidgets::Popup, fills its panel, adds the pop-in tweener to the root and then the
 * view component, which receives pointers to the widgets it works with. Settings stacks its
 * content as rows under a layout group; the other popups place their content by hand. Register
 * ties each builder to the short type name that the builder also gives to its root object.
 */
#include "game/hud/popups/HudPopupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/ContentSizeFitter.h"
#include "engine/ui/core/LayoutElement.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tweener/ScaleTweener.h"
#include "game/hud/popups/HowToPlayPopupView.h"
#include "game/hud/popups/HudTerms.h"
#include "game/hud/popups/HudWidgets.h"
#include "game/hud/popups/SettingsPopupView.h"
#include "game/hud/popups/ShopPopupView.h"
#include "game/hud/popups/SubscriptionPopupView.h"

#include <string>

namespace Vesk::Quillo::HudPopupTemplates {

namespace {

using HudWidgets::AddPopIn;
using HudWidgets::Term;

using Engine::Vector2;

// The two widths belong together: 900 less the 70 of padding on each side in StackRows leaves 760
// for a row.
constexpr float PanelWidth = 900;
constexpr float RowWidth = 760;

// Every popup pops in: a quick out-back grow from the closable base's 80 %.

// The panel's rows stack from under the ribbon down; the panel grows to hold the shown ones.
void StackRows(Engine::Image* panel, HudWidgets::PopupFrame& frame) {
    auto* layout = panel->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({70, 70, 130, 56});
    layout->SetSpacing(26);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The layout only positions the rows. Their size stays the one Row gave them, so a row created
    // without a size would not be widened to fill the panel.
    layout->SetControlChildSize(false, false);
    layout->SetChildForceExpand(false, false);
    // The panel's height now follows its rows. With the admin row hidden, the settings rows take 3
    // x 150 + 2 x 140 + 60 = 790, the five gaps 130 and the padding 186, so 1106 in all; showing
    // the admin row adds 140 + 26.
    panel->GetGameObject().AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    // The close button and the ribbon (the title's parent) are children of the panel too, and the
    // layout would stack them as rows if they were not told to ignore it. Close is null for a
    // frame built without a close button, hence the check.
    for (Engine::Component* own : {static_cast<Engine::Component*>(frame.Close),
                                   static_cast<Engine::Component*>(
                                       frame.Title->GetGameObject().Parent()->GetComponent<Engine::Image>())})
        if (own) own->GetGameObject().AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
}

// Makes an empty rectangle directly under the panel, so that the layout counts it as one row;
// widgets go inside it and can be placed freely.
Engine::GameObject* Row(Engine::Image* panel, const std::string& name, float height) {
    auto* rect = Engine::RectTransform::Create(name, &panel->GetGameObject());
    rect->SetSizeDelta({RowWidth, height});
    return &rect->GetGameObject();
}

// Lays out one switch: the 140-wide toggle sits at the row's left end and the label starts at 190,
// which leaves a gap of 50 and 570 for the text.
Engine::Toggle* SwitchRow(Engine::Image* panel, const std::string& name, const std::string& offIcon,
                          const std::string& onIcon, std::string_view term) {
    Engine::GameObject* row = Row(panel, name, 150);
    Engine::Toggle* toggle = HudWidgets::IconToggle(row, "Toggle", offIcon, onIcon, 140);
    toggle->GetComponent<Engine::RectTransform>()->Place({0, 0.5f}, {70, 0}, {140, 140});
    Engine::Text* label = HudWidgets::Label(row, "Label", Term(term), 56);
    label->SetBold(true);
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    label->GetRectTransform().Stretch({190, 0}, {0, 0});
    return toggle;
}

// Returns the button and not its row; hiding the whole line means deactivating the button's
// parent, as BuildSettings does for the admin button.
Engine::Button* ButtonRow(Engine::Image* panel, const std::string& name, std::string_view term,
                          Engine::UiFactory::ButtonColor colour) {
    Engine::GameObject* row = Row(panel, name, 140);
    Engine::Button* button = Engine::UiFactory::CreateButton(row, "Button", Term(term), colour, {600, 140});
    button->GetComponent<Engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {600, 140});
    return button;
}

Engine::GameObject* BuildSettings(Engine::GameObject* parent) {
    // The 1200 is only a starting height, since StackRows makes the panel fit its rows.
    HudWidgets::PopupFrame frame = HudWidgets::Popup(parent, std::string(SettingsPopupView::ShortTypeName()),
                                                     {PanelWidth, 1200}, Term(HudTerms::Settings), true);
    Engine::Image* panel = frame.Panel;
    StackRows(panel, frame);
    SettingsPopupView::Parts parts;
    parts.Close = frame.Close;
    // The first icon is for the switch's off state. This switch means mute, so off shows
    // IconMusicOn and on shows IconMusicOff; the sound switch follows the same rule.
    parts.MuteBackground = SwitchRow(panel, "Music", "IconMusicOn", "IconMusicOff", HudTerms::Music);
    parts.MuteSfx = SwitchRow(panel, "Sound", "IconSoundOn", "IconSoundOff", HudTerms::Sound);
    parts.Vibration = SwitchRow(panel, "Vibration", "IconVibration", "IconVibrationOff", HudTerms::Vibration);
    parts.ChooseImages =
        ButtonRow(panel, "ChooseImages", HudTerms::Pictures, Engine::UiFactory::ButtonColor::Blue);
    parts.RemoveAds =
        ButtonRow(panel, "RemoveAds", HudTerms::RemoveAds, Engine::UiFactory::ButtonColor::Orange);
    parts.AdminPanel = ButtonRow(panel, "Admin", HudTerms::Admin, Engine::UiFactory::ButtonColor::Grey);
    // The row is deactivated, not just the button, so that the layout closes the gap instead of
    // leaving an empty line.
    parts.AdminPanel->GetGameObject().Parent()->SetActive(false);
    Engine::GameObject* versionRow = Row(panel, "Version", 60);
    parts.Version = HudWidgets::Label(versionRow, "Text", "", 40, Engine::UiFactory::Muted);
    parts.Version->GetRectTransform().Stretch();
    // The tweener goes on before the view: the view's OnCreated looks for one on its own object,
    // and without it the popup would stay at 80 % of its size.
    AddPopIn(frame.Root);
    frame.Root->AddComponent<SettingsPopupView>(parts);
    return frame.Root;
}

Engine::GameObject* BuildHowToPlay(Engine::GameObject* parent) {
    HudWidgets::PopupFrame frame = HudWidgets::Popup(parent, std::string(HowToPlayPopupView::ShortTypeName()),
                                                     {PanelWidth, 760}, Term(HudTerms::HowToPlay), true);
    // A picture of the move: three matching tiles in a row.
    auto* tiles = Engine::RectTransform::Create("Tiles", &frame.Panel->GetGameObject());
    // The box is three steps of 140 wide. Tiles sit at 70, 210 and 350, and being 130 wide they
    // leave gaps of 10.
    tiles->Place({0.5f, 1}, {0, -250}, {420, 140});
    for (int i = 0; i < 3; ++i) {
        auto* tile = Engine::RectTransform::Create("Tile", &tiles->GetGameObject());
        tile->Place({0, 0.5f}, {70.f + i * 140.f, 0}, {130, 130});
        auto* image = tile->GetGameObject().AddComponent<Engine::Image>();
        image->SetSprite(Engine::UiFactory::InterfaceSprite("StarGold"));
        image->SetPreserveAspect(true);
    }
    Engine::Text* body = Engine::UiFactory::CreateText(&frame.Panel->GetGameObject(), "Text",
                                                       Term(HudTerms::HowToPlayText), 50);
    body->SetWrap(true);
    body->SetBestFit(true, 30);
    // Insets of 70 at the sides and bottom and 360 at the top keep the text below the tiles: in
    // the 900 x 760 panel its box is 760 x 330.
    body->GetRectTransform().Stretch({70, 70}, {-70, -360});
    AddPopIn(frame.Root);
    frame.Root->AddComponent<HowToPlayPopupView>(frame.Close);
    return frame.Root;
}

// A titled panel with its close button and a picture of what it will hold.
template <class T>
Engine::GameObject* BuildShell(Engine::GameObject* parent, std::string_view title, const std::string& icon) {
    // T has to offer ShortTypeName and a constructor that takes just the close button.
    HudWidgets::PopupFrame frame =
        HudWidgets::Popup(parent, std::string(T::ShortTypeName()), {PanelWidth, 700}, Term(title), true);
    auto* picture = Engine::RectTransform::Create("Icon", &frame.Panel->GetGameObject());
    picture->Place({0.5f, 0.5f}, {0, -30}, {300, 300});
    auto* image = picture->GetGameObject().AddComponent<Engine::Image>();
    image->SetSprite(Engine::UiFactory::InterfaceSprite(icon));
    image->SetPreserveAspect(true);
    AddPopIn(frame.Root);
    frame.Root->AddComponent<T>(frame.Close);
    return frame.Root;
}

} // namespace

void Register() {
    // The static's initializer runs once, even with several threads calling, so repeated calls to
    // Register do nothing more.
    static const bool registered = [] {
        Engine::Templates::Register(std::string(SettingsPopupView::ShortTypeName()), &BuildSettings);
        Engine::Templates::Register(std::string(HowToPlayPopupView::ShortTypeName()), &BuildHowToPlay);
        // The builder takes a title and an icon besides the parent, so a lambda without captures
        // supplies them to fit the template signature.
        Engine::Templates::Register(std::string(ShopPopupView::ShortTypeName()),
                                    [](Engine::GameObject* parent) {
                                        return BuildShell<ShopPopupView>(parent, HudTerms::Shop, "IconChest");
                                    });
        Engine::Templates::Register(
            std::string(SubscriptionPopupView::ShortTypeName()), [](Engine::GameObject* parent) {
                return BuildShell<SubscriptionPopupView>(parent, HudTerms::Vip, "IconCrown");
            });
        return true;
    }();
    (void)registered;
}

} // namespace Vesk::Quillo::HudPopupTemplates
