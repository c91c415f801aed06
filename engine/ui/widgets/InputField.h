#pragma once
// A one-line text box. A click selects it for editing: typed text (the platform's composed text
// input) goes in at the caret, Backspace and Delete remove, the arrows, Home and End move the
// caret, Enter or Escape or a press elsewhere ends the edit. The text component shows the text,
// or one '*' per character in Password mode; the placeholder shows while it is empty.
#include "engine/core/Event.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Text.h"

#include <string>

namespace Engine {

class InputField : public Selectable, public IPointerClickHandler, public IKeyboardHandler {
public:
    enum class ContentType { Standard, Password };

    Event<const std::string&> ValueChanged;
    Event<const std::string&> EndEdit;

    const std::string& GetText() const { return _text; }
    // Replaces the text (cut to CharacterLimit) and raises ValueChanged when it changed.
    void SetText(std::string text);
    // What the text component shows: the text, or its mask.
    std::string DisplayText() const;

    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    // The most characters (code points) the field takes; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text) { _textComponent = Ref<Text>(text); }
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder) { _placeholder = Ref<Graphic>(placeholder); }
    Color CaretColor() const { return _caretColor; }
    void SetCaretColor(Color color) { _caretColor = color; }

    bool IsFocused() const { return _focused; }
    // Caret position in code points.
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    // Starts and ends editing from code (as a click and Enter would).
    void ActivateInputField();
    void DeactivateInputField();

    static constexpr char MaskCharacter = '*';
    static constexpr float CaretBlinkSeconds = 0.53f;

    void OnPointerClick(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    bool OnKeyDown(int key, int modifiers) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Insert(std::u32string_view text);
    void ReplaceText(std::u32string text);
    void ShowText();

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    Color _caretColor = Color::FromBytes(40, 60, 110);
    bool _focused = false;
    int _caret = 0;
    float _blink = 0;
};

} // namespace Engine
