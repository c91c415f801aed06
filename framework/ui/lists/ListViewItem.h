#pragma once
// One entry of a ListView: a button with an optional label and an optional picture shown while
// the entry is selected. A click on the button reaches the list as Click while the entry is
// Enabled. Without a label, Text reads empty, Color reads white and writing either does nothing.
//
// Enabled is the entry's own flag (whether clicks count), not the component's; the component's
// switch is still there as Engine::Component::SetEnabled.
//
// The entry takes the Button on its object when it is created, adding one when there is none.
#include "engine/core/Ref.h"
#include "framework/ui/lists/IListViewItem.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Vesk::UI {

class ListViewItem : public UIBaseBehaviour, public IListViewItem {
public:
    std::string Text() const override;
    void SetText(const std::string& text) override;
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override;
    Engine::Color Color() const override;
    void SetColor(Engine::Color color) override;
    Engine::Image* Image() const override;

    // Scene wiring: the label and the selected picture (either may be left out).
    Engine::Text* TextField() const;
    void SetTextField(Engine::Text* textField);
    void SetSelectedImage(Engine::Image* image);

    Engine::Button* Button() const;

protected:
    void OnCreated() override;
    void OnTeardown() override;

    virtual void OnTextChanged(const std::string& text);
    virtual void OnEnableChanged(bool enabled);
    virtual void OnColorChanged(Engine::Color color);
    virtual void OnClick();

private:
    Engine::Ref<Engine::Text> _textField;
    Engine::Ref<Engine::Image> _selectedImage;
    Engine::Ref<Engine::Button> _button;
    bool _enabled = true;
};

} // namespace Vesk::UI
