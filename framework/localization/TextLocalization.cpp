/*
 * Finds the Text beside this component at creation and fills it with the trimmed translation of
 * the selected key. The reference is kept, so later reads and writes go to that same Text and do
 * nothing once it is gone.
 */
#include "framework/localization/TextLocalization.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/Text.h"
#include "framework/localization/LocalizationManager.h"

namespace Vesk::Localization {

std::string TextLocalization::Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    size_t first = text.find_first_not_of(space);
    // Without this return, text of white space only would pass npos to substr, which throws.
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(space);
    // For " Hi " first is 1 and last is 2, so two characters are kept.
    return std::string(text.substr(first, last - first + 1));
}

void TextLocalization::OnCreated() {
    BaseBehaviour::OnCreated();
    _text = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
    // Comes after the Text is found, so Text() and SetText() work without a key too.
    if (_selectedKey.empty()) return;
    if (!_text) {
        Engine::Log::Warning(Engine::Format("TextLocalization on \"{0}\" has no text to show \"{1}\" in.",
                                            GetGameObject().Name(), _selectedKey));
        return;
    }
    SetText(Trim(LocalizationManager::Terms()[_selectedKey]));
}

std::string TextLocalization::Text() const {
    const Engine::Text* text = _text.Get();
    return text ? text->GetText() : std::string();
}

void TextLocalization::SetText(std::string text) {
    if (Engine::Text* component = _text.Get()) component->SetText(std::move(text));
}

} // namespace Vesk::Localization
