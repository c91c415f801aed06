/*
 * Builds ready-made widget trees in code: each function creates a rectangle under the parent, adds
 * the image and behaviour components, and returns the component the caller will work with.
 * CreateRect is the common start of most of them, and Dress gives their images either loaded art
 * or a drawn shape, so the interface still works when art is missing. Sizes of labels, corners and
 * insets are mostly derived from the requested widget size.
 */
#include "engine/ui/widgets/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/ContentSizeFitter.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectMask.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/draw/UiShapes.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"

#include <array>

namespace Engine {

namespace {

// One button colour: the name of its art, to which CreateButton adds "Pressed" for the held-down
// picture, and the colour used without art.
struct ButtonLook {
    const char* sprite;
    Color fallback; // the colour of the drawn-at-run-time button when the art is missing
};

// Indexed by the numeric value of ButtonColor, so the entries must keep that enum's order, and a
// new colour needs an entry here. The lookup has no bounds check. The first entry's colour also
// serves as the "on" colour of toggles and progress bars.
constexpr std::array<ButtonLook, 5> ButtonLooks{{
    {"ButtonGreen", Color(0.30f, 0.80f, 0.33f, 1)},
    {"ButtonBlue", Color(0.24f, 0.61f, 1.00f, 1)},
    {"ButtonOrange", Color(1.00f, 0.63f, 0.18f, 1)},
    {"ButtonRed", Color(0.95f, 0.32f, 0.31f, 1)},
    {"ButtonGrey", Color(0.66f, 0.70f, 0.77f, 1)},
}};

// Puts the named art on an image; without it a rounded shape in the fallback colour.
void Dress(Image& image, const std::string& sprite, Color fallback, int radius, bool sliced = true) {
    // With art, the image's colour is left alone so the picture shows untinted by the fallback;
    // radius and sliced count only for the drawn shape. Art without a border has nothing to slice
    // and is shown as a simple picture.
    if (auto art = Sprite::Load(sprite)) {
        image.SetSprite(std::move(art));
        image.SetType(image.GetSprite()->Border().IsZero() ? Image::Type::Simple : Image::Type::Sliced);
        return;
    }
    image.SetSprite(UiShapes::RoundedRect(radius));
    image.SetType(sliced ? Image::Type::Sliced : Image::Type::Simple);
    image.SetColor(fallback);
}

} // namespace

std::string UiFactory::ButtonSpriteName(ButtonColor color) {
    return ButtonLooks[static_cast<size_t>(color)].sprite;
}

std::shared_ptr<Sprite> UiFactory::InterfaceSprite(const std::string& name) {
    if (auto art = Sprite::Load(name)) return art;
    return UiShapes::RoundedRect(24);
}

RectTransform* UiFactory::CreateRect(GameObject* parent, const std::string& name, Vector2 size) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    return rect;
}

Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder) {
    auto* rect = RectTransform::Create(name);
    GameObject& object = rect->GetGameObject();
    object.AddComponent<CanvasScaler>();
    auto* canvas = object.AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    object.AddComponent<GraphicRaycaster>();
    return canvas;
}

Image* UiFactory::CreatePanel(GameObject* parent, const std::string& name, Vector2 size,
                              const std::string& sprite) {
    auto* image = CreateRect(parent, name, size)->GetGameObject().AddComponent<Image>();
    Dress(*image, sprite, Color::FromBytes(246, 249, 255), 40);
    return image;
}

Text* UiFactory::CreateText(GameObject* parent, const std::string& name, const std::string& text,
                            float fontSize, Color color, TextAnchor alignment) {
    // The starting box is 1.6 times the font size high, 57.6 for size 36; callers that need
    // another box stretch it afterwards.
    auto* rect = CreateRect(parent, name, {600, fontSize * 1.6f});
    auto* label = rect->GetGameObject().AddComponent<Text>(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Labels lie on top of buttons and fields, so they must not take the pointer events meant for
    // the widget below.
    label->SetRaycastTarget(false);
    return label;
}

Button* UiFactory::CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                                ButtonColor color, Vector2 size) {
    auto* image = CreateRect(parent, name, size)->GetGameObject().AddComponent<Image>();
    const ButtonLook& look = ButtonLooks[static_cast<size_t>(color)];
    Dress(*image, look.sprite, look.fallback, 44);
    // Sits on the same object as the image, the place where a widget looks for its target graphic
    // when none is set.
    auto* button = image->GetGameObject().AddComponent<Button>();
    // The pressed art is optional; without it the button keeps its normal picture while held.
    if (auto pressed = Sprite::Load(std::string(look.sprite) + "Pressed")) button->SetPressedSprite(pressed);
    // Not interactable: a grey button, a little see-through, so it reads as off at a glance.
    ColorBlock colors;
    colors.Disabled = {0.92f, 0.92f, 0.92f, 0.85f};
    // A grey button has no greyer picture to switch to, so it shows its disabled state through the
    // tint alone.
    if (color != ButtonColor::Grey) {
        if (auto grey = Sprite::Load(ButtonLooks[static_cast<size_t>(ButtonColor::Grey)].sprite)) {
            button->SetDisabledSprite(grey);
        } else {
            // Without the grey art the button keeps its coloured picture when disabled, so a
            // darker, more transparent tint has to carry the message.
            colors.Disabled = {0.6f, 0.6f, 0.6f, 0.7f};
        }
    }
    button->SetColors(colors);
    if (!label.empty()) {
        // A button 100 high gets a 36-unit label that may shrink to 20.
        Text* text = CreateText(&image->GetGameObject(), "Label", label, size.y * 0.36f, Paper);
        text->SetBold(true);
        text->SetBestFit(true, size.y * 0.2f);
        // With wrapping off, a long label shrinks to fit the width instead of breaking into a
        // second line.
        text->SetWrap(false);
        // The art's face sits above its lower lip; the label centres on the face.
        text->GetRectTransform().Stretch({24, size.y * 0.1f}, {-24, -size.y * 0.04f});
    }
    return button;
}

Toggle* UiFactory::CreateToggle(GameObject* parent, const std::string& name, bool isOn, Vector2 size) {
    auto* background = CreateRect(parent, name, size)->GetGameObject().AddComponent<Image>();
    // A radius of half the height makes the ends fully round: 30 for a toggle 60 high.
    Dress(*background, "ToggleOff", Color::FromBytes(168, 178, 196), static_cast<int>(size.y / 2));
    auto* checkRect = RectTransform::Create("On", &background->GetGameObject());
    // The "on" picture covers the whole background, so showing or hiding this one child is enough
    // to switch the look.
    checkRect->Stretch();
    auto* check = checkRect->GetGameObject().AddComponent<Image>();
    Dress(*check, "ToggleOn", ButtonLooks[0].fallback, static_cast<int>(size.y / 2));
    // Added to the background's object, so presses tint the background, while the check graphic is
    // only switched on and off.
    auto* toggle = background->GetGameObject().AddComponent<Toggle>();
    toggle->SetPressedScale(0.95f);
    toggle->SetCheckGraphic(check);
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

InputField* UiFactory::CreateInputField(GameObject* parent, const std::string& name,
                                        const std::string& placeholder, bool password, Vector2 size) {
    auto* box = CreateRect(parent, name, size)->GetGameObject().AddComponent<Image>();
    Dress(*box, "InputField", Color::FromBytes(238, 242, 250), 24);
    float fontSize = size.y * 0.4f;
    Text* hint = CreateText(&box->GetGameObject(), "Placeholder", placeholder, fontSize, Muted,
                            TextAnchor::MiddleLeft);
    hint->GetRectTransform().Stretch({32, 0}, {-32, 0});
    hint->SetWrap(false);
    Text* text = CreateText(&box->GetGameObject(), "Text", "", fontSize, Ink, TextAnchor::MiddleLeft);
    text->GetRectTransform().Stretch({32, 0}, {-32, 0});
    // An unwrapped text scrolls sideways in Text::Draw to keep the caret in view, which a
    // single-line field relies on.
    text->SetWrap(false);
    auto* field = box->GetGameObject().AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    field->SetCaretColor(Ink);
    field->SetContentType(password ? InputField::ContentType::Password : InputField::ContentType::Standard);
    field->SetText("");
    return field;
}

// Builds three levels: the frame with the ScrollRect, a viewport that clips, and a content
// rectangle that moves inside it. Rows belong under the content object, where the layout group
// places them.
ScrollRect* UiFactory::CreateScrollList(GameObject* parent, const std::string& name, Vector2 size,
                                        float spacing) {
    auto* frame = CreatePanel(parent, name, size, "PanelInner");
    auto* scroll = frame->GetGameObject().AddComponent<ScrollRect>();
    // The clip sits inside the frame's rounded rim so rows never cover its corners.
    auto* viewport = RectTransform::Create("Viewport", &frame->GetGameObject());
    viewport->Stretch({14, 14}, {-14, -14});
    viewport->GetGameObject().AddComponent<RectMask>();
    viewport->GetGameObject().AddComponent<Image>()->SetColor(Color::Clear()); // takes drags between rows
    auto* content = RectTransform::Create("Content", &viewport->GetGameObject());
    // Anchored along the top edge with its pivot there too, so the content spans the viewport's
    // width and grows downwards as rows are added.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* layout = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({16, 16, 16, 16});
    layout->SetSpacing(spacing);
    // Rows are stretched to the list's width but keep their own height.
    layout->SetControlChildSize(true, false);
    layout->SetChildForceExpand(true, false);
    // The content's height follows its rows: three rows of 100 with spacing 10 and the padding of
    // 16 give 352. The scroll range depends on this height.
    content->GetGameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetVertical(true);
    scroll->SetHorizontal(false);
    return scroll;
}

// Returns the fill rather than the background, so the caller can change the amount directly.
Image* UiFactory::CreateProgressBar(GameObject* parent, const std::string& name, Vector2 size, float amount) {
    auto* back = CreateRect(parent, name, size)->GetGameObject().AddComponent<Image>();
    Dress(*back, "ProgressBack", Color::FromBytes(30, 43, 74, 90), static_cast<int>(size.y / 2));
    back->SetRaycastTarget(false);
    auto* fillRect = RectTransform::Create("Fill", &back->GetGameObject());
    fillRect->Stretch({4, 4}, {-4, -4});
    auto* fill = fillRect->GetGameObject().AddComponent<Image>();
    // The fill is inset by 4 on each side, so its radius is 4 less: a bar 30 high has radius 15
    // outside and 11 inside, and the two curves stay parallel.
    Dress(*fill, "ProgressFill", ButtonLooks[0].fallback, static_cast<int>(size.y / 2 - 4));
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(Image::FillOrigin::Left);
    fill->SetFillAmount(amount);
    fill->SetRaycastTarget(false);
    return fill;
}

// Lays a plain coloured sheet over the parent's whole rectangle. Unlike labels and progress bars,
// it leaves the raycast target setting at its default.
Image* UiFactory::CreateGlass(GameObject* parent, Color color) {
    auto* rect = RectTransform::Create("Glass", parent);
    rect->Stretch();
    auto* glass = rect->GetGameObject().AddComponent<Image>();
    glass->SetColor(color);
    return glass;
}

} // namespace Engine
