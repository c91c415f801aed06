#include "framework/ui/lists/ListViewItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace Vesk::UI {

Engine::Image* ListViewItem::Image() const {
    return _selectedImage.Get();
}
Engine::Text* ListViewItem::TextField() const {
    return _textField.Get();
}
void ListViewItem::SetTextField(Engine::Text* textField) {
    _textField = textField;
}
void ListViewItem::SetSelectedImage(Engine::Image* image) {
    _selectedImage = image;
}
Engine::Button* ListViewItem::Button() const {
    return _button.Get();
}

std::string ListViewItem::Text() const {
    Engine::Text* field = _textField.Get();
    return field ? field->GetText() : std::string();
}

void ListViewItem::SetText(const std::string& text) {
    if (text != Text()) OnTextChanged(text);
}

void ListViewItem::SetEnabled(bool enabled) {
    if (enabled != _enabled) OnEnableChanged(enabled);
}

Engine::Color ListViewItem::Color() const {
    Engine::Text* field = _textField.Get();
    return field ? field->GetColor() : Engine::Color::White();
}

void ListViewItem::SetColor(Engine::Color color) {
    if (color != Color()) OnColorChanged(color);
}

void ListViewItem::OnTextChanged(const std::string& text) {
    if (Engine::Text* field = _textField.Get()) field->SetText(text);
}

void ListViewItem::OnEnableChanged(bool enabled) {
    _enabled = enabled;
}

void ListViewItem::OnColorChanged(Engine::Color color) {
    if (Engine::Text* field = _textField.Get()) field->SetColor(color);
}

void ListViewItem::OnClick() {
    Click.Raise(this);
}

void ListViewItem::OnCreated() {
    UIBaseBehaviour::OnCreated();
    Engine::GameObject& object = GetGameObject();
    Engine::Button* button = object.GetComponent<Engine::Button>();
    if (!button) button = object.AddComponent<Engine::Button>();
    _button = button;
    button->Click.Add([this] {
        if (_enabled) OnClick();
    });
}

void ListViewItem::OnTeardown() {
    UIBaseBehaviour::OnTeardown();
    if (Engine::Button* button = _button.Get()) button->Click.Clear();
}

} // namespace Vesk::UI
