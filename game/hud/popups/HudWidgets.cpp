/*
 * Assembles HUD widgets from plain rectangles, images and texts. Picture and Label are the small
 * pieces; RoundButton and IconToggle put them on a round face, and Popup combines a panel, a
 * ribbon, a Label and a RoundButton into a frame. The functions add the objects under the given
 * parent and return plain pointers, leaving the caller to place the result and, for a popup, to
 * add the pop-in and the view.
 */
#include "game/hud/popups/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tweener/ScaleTweener.h"
#include "game/hud/popups/ToggleGraphicSwap.h"

namespace Vesk::Quillo::HudWidgets {

// Looks the key up on each call and returns a copy, so a text built earlier does not change when
// the language does.
std::string Term(std::string_view key) {
    return Localization::LocalizationManager::Terms()[key];
}

void AddPopIn(Engine::GameObject* root) {
    auto* tweener = root->AddComponent<Tweener::ScaleTweener>();
    // Only the timing is set here; ClosedPopupView sets the small starting scale and asks for the
    // growth. OutBack overshoots full size slightly before settling.
    tweener->SetDuration(PopInSeconds);
    tweener->SetEase(Engine::Ease::OutBack);
}

Engine::Image* Picture(Engine::GameObject* parent, const std::string& name, const std::string& sprite) {
    auto* rect = Engine::RectTransform::Create(name, parent);
    auto* image = rect->GetGameObject().AddComponent<Engine::Image>();
    image->SetSprite(Engine::UiFactory::InterfaceSprite(sprite));
    image->SetPreserveAspect(true);
    // The icon lies over its button's face and would otherwise take the presses meant for the
    // button.
    image->SetRaycastTarget(false);
    return image;
}

namespace {

// The round art's face sits a little above its lower lip: icons centre on the face.
constexpr float FaceLift = 0.03f;
// Both values are shares of the button's size: a 120 button gets a 67.2 icon raised by 3.6.
constexpr float IconShare = 0.56f;

} // namespace

Engine::Button* RoundButton(Engine::GameObject* parent, const std::string& name, const std::string& icon,
                            const std::string& colour, float size, const std::string& caption) {
    auto* rect = Engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta({size, size});
    auto* face = rect->GetGameObject().AddComponent<Engine::Image>();
    const std::string sprite = "ButtonRound" + colour;
    face->SetSprite(Engine::UiFactory::InterfaceSprite(sprite));
    auto* button = rect->GetGameObject().AddComponent<Engine::Button>();
    // The pressed art is optional: for Red it is ButtonRoundRedPressed, and when that does not
    // load no pressed sprite is set.
    if (auto pressed = Engine::Sprite::Load(sprite + "Pressed")) button->SetPressedSprite(pressed);
    Engine::Image* glyph = Picture(&rect->GetGameObject(), "Icon", icon);
    glyph->GetRectTransform().Place({0.5f, 0.5f}, {0, size * FaceLift}, {size * IconShare, size * IconShare});
    if (!caption.empty()) {
        Engine::Text* text =
            Label(&rect->GetGameObject(), "Caption", caption, size * 0.26f, Engine::UiFactory::Paper);
        text->SetBold(true);
        // The caption hangs from the bottom edge and may be wider than the button: at size 200 its
        // box is 340 x 72, moved 44 down.
        text->GetRectTransform().Place({0.5f, 0}, {0, -size * 0.22f}, {size * 1.7f, size * 0.36f});
    }
    return button;
}

Engine::Toggle* IconToggle(Engine::GameObject* parent, const std::string& name,
                           const std::string& offStateIcon, const std::string& onStateIcon, float size) {
    auto* rect = Engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta({size, size});
    auto* face = rect->GetGameObject().AddComponent<Engine::Image>();
    face->SetSprite(Engine::UiFactory::InterfaceSprite("ButtonRoundBlue"));
    Engine::Image* whileOff = Picture(&rect->GetGameObject(), "Off", offStateIcon);
    Engine::Image* whileOn = Picture(&rect->GetGameObject(), "On", onStateIcon);
    // Both icons take the same spot, so just one of them may be visible at a time.
    for (Engine::Image* icon : {whileOff, whileOn})
        icon->GetRectTransform().Place({0.5f, 0.5f}, {0, size * FaceLift},
                                       {size * IconShare, size * IconShare});
    auto* toggle = rect->GetGameObject().AddComponent<Engine::Toggle>();
    toggle->SetPressedScale(0.95f);
    // The off icon is the target graphic and the on icon the check graphic; exchanging them would
    // make the switch show the opposite state.
    toggle->SetTargetGraphic(whileOff);
    toggle->SetCheckGraphic(whileOn);
    // Starts off without raising a change event, before ToggleGraphicSwap is added.
    toggle->SetIsOnWithoutNotify(false);
    rect->GetGameObject().AddComponent<ToggleGraphicSwap>();
    return toggle;
}

PopupFrame Popup(Engine::GameObject* parent, const std::string& name, Engine::Vector2 size,
                 const std::string& title, bool closeButton) {
    PopupFrame frame;
    auto* root = Engine::RectTransform::Create(name, parent);
    // The root covers its parent and the panel is its child, so a scale on the root carries panel,
    // ribbon and close button together.
    root->Stretch();
    frame.Root = &root->GetGameObject();
    frame.Panel = Engine::UiFactory::CreatePanel(frame.Root, "Panel", size);
    // The ribbon is 72 % of the panel's width: 648 for a panel of 900.
    auto* ribbon = Engine::UiFactory::CreatePanel(&frame.Panel->GetGameObject(), "Header",
                                                  {size.x * 0.72f, 150}, "PanelHeader");
    ribbon->GetRectTransform().Place({0.5f, 1}, {0, 0}, {size.x * 0.72f, 150});
    frame.Title = Label(&ribbon->GetGameObject(), "Title", title, 64, Engine::UiFactory::Paper);
    frame.Title->SetBold(true);
    frame.Title->GetRectTransform().Stretch({40, 26}, {-40, -20});
    // Without a close button frame.Close stays null, and callers have to allow for that.
    if (closeButton) {
        frame.Close = RoundButton(&frame.Panel->GetGameObject(), "Close", "IconClose", "Red", 120);
        frame.Close->GetComponent<Engine::RectTransform>()->Place({1, 1}, {-30, -30}, {120, 120});
    }
    return frame;
}

Engine::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text, float size,
                    Engine::Color colour) {
    Engine::Text* label = Engine::UiFactory::CreateText(parent, name, text, size, colour);
    label->SetWrap(false);
    // The second value is the smallest size allowed, half of the one asked for: a 64 title can
    // shrink to 32.
    label->SetBestFit(true, size * 0.5f);
    return label;
}

} // namespace Vesk::Quillo::HudWidgets
