#pragma once
// Fills the text on its own object with the translation of one term key when it is created:
//
//   auto* label = object->AddComponent<Engine::Text>("Later");
//   object->AddComponent<Vesk::Localization::TextLocalization>("Rate Later");
//
// The text is set once, at creation, trimmed of white space at both ends; a key the asset lacks
// shows the empty text, and an empty key leaves the text as authored. A later change of language
// does not refresh it. The text component must be on the object before this one.
#include "engine/core/Ref.h"
#include "framework/BaseBehaviour.h"

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Vesk::Localization {

class TextLocalization : public BaseBehaviour {
public:
    explicit TextLocalization(std::string selectedKey = "") : _selectedKey(std::move(selectedKey)) {}

    const std::string& SelectedKey() const { return _selectedKey; }
    void SetSelectedKey(std::string key) { _selectedKey = std::move(key); }

    // The component's text; empty, and writes ignored, on an object without one.
    std::string Text() const;
    void SetText(std::string text);

    // White space (space, tab, line breaks) cut from both ends.
    static std::string Trim(std::string_view text);

protected:
    void OnCreated() override;

private:
    std::string _selectedKey;
    Engine::Ref<Engine::Text> _text;
};

} // namespace Vesk::Localization
