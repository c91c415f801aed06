/*
 * Builds the toast panel and gives its owner access to message, icon and taps without handling the
 * widgets. Build creates the parts first and adds the AlertView last, passing it the text and the
 * image it will write to. Between OnCreated and OnTeardown each click of the button is raised
 * again as the view's own Click. Setters skip a part that is absent, and getters then return an
 * empty value.
 */
#include "framework/ui/alert/AlertView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/tweener/AnchoredPositionTweener.h"

namespace Vesk::UI {

namespace {
constexpr float IconSize = 132;
constexpr float IconInset = 34;
constexpr float MessageFontSize = 46;
constexpr float MessageMinFontSize = 30;
// The panel art's face sits above its lower lip; the parts centre on the face.
constexpr float FaceLift = 4;
} // namespace

void AlertView::RegisterTemplate() {
    static const bool registered = [] {
        Engine::Templates::Register(std::string(TemplateName), &AlertView::Build);
        return true;
    }();
    (void)registered;
}

Engine::GameObject* AlertView::Build(Engine::GameObject* parent) {
    Engine::Image* panel = Engine::UiFactory::CreatePanel(parent, std::string(TemplateName), Size);
    Engine::GameObject* object = &panel->GetGameObject();
    panel->GetRectTransform().Place({0.5f, 1}, RestingPosition, Size);

    auto* iconRect = Engine::RectTransform::Create("Icon", object);
    // The icon covers 34 to 166 units from the panel's left edge (IconInset plus IconSize).
    iconRect->Place({0, 0.5f}, {IconInset, FaceLift}, {IconSize, IconSize}, {0, 0.5f});
    auto* icon = iconRect->GetGameObject().AddComponent<Engine::Image>();
    icon->SetPreserveAspect(true);
    // The icon takes no pointer hits, so a tap on it goes to the panel beneath.
    icon->SetRaycastTarget(false);

    Engine::Text* message = Engine::UiFactory::CreateText(
        object, "Message", "", MessageFontSize, Engine::UiFactory::Ink, Engine::TextAnchor::MiddleLeft);
    message->SetWrap(true);
    // A long message shrinks from 46 down to no less than 30 to fit its box.
    message->SetBestFit(true, MessageMinFontSize);
    // The left inset is 34 + 132 + 30 = 196, which leaves a gap of 30 after the icon; with 44 on
    // the right, the text is 960 - 196 - 44 = 720 wide.
    message->GetRectTransform().Stretch({IconInset + IconSize + 30, 22 + FaceLift}, {-44, -18 + FaceLift});

    auto* tweener = object->AddComponent<Tweener::AnchoredPositionTweener>();
    tweener->SetDuration(SlideDuration);
    // OutBack runs slightly past the target and then settles on it.
    tweener->SetEase(Engine::Ease::OutBack);

    object->AddComponent<AlertView>(message, icon);
    return object;
}

AlertView::AlertView(Engine::Text* messageText, Engine::Image* iconImage)
    : _messageText(messageText), _iconImage(iconImage) {}

void AlertView::OnCreated() {
    UIBaseBehaviour::OnCreated();
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) button = GetGameObject().AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::None);
    _button = Engine::Ref<Engine::Button>(button);
    // The handler captures this, so the token is kept for OnTeardown to remove it from a button
    // that may outlive the view.
    _clickToken = button->Click.Add([this] { Click.Raise(); });
}

void AlertView::OnTeardown() {
    if (Engine::Button* button = _button.Get()) button->Click.Remove(_clickToken);
    UIBaseBehaviour::OnTeardown();
}

std::string AlertView::Message() const {
    const Engine::Text* text = _messageText.Get();
    return text ? text->GetText() : std::string();
}

void AlertView::SetMessage(std::string message) {
    if (Engine::Text* text = _messageText.Get()) text->SetText(std::move(message));
}

std::shared_ptr<Engine::Sprite> AlertView::Icon() const {
    const Engine::Image* image = _iconImage.Get();
    return image ? image->GetSprite() : nullptr;
}

void AlertView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::Image* image = _iconImage.Get();
    if (!image) return;
    // This test has to come before the move below, which leaves sprite null and would disable the
    // image every time.
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

} // namespace Vesk::UI
