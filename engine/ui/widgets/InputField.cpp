/*
 * Edits one line of UTF-8 text by decoding it to code points, changing those and encoding them
 * again. Every change of the text ends in ReplaceText, which applies the limit, keeps the caret in
 * range, refreshes the display and raises ValueChanged. Focus follows the event system's
 * selection: OnSelect starts the edit, OnDeselect ends it and EndEdit is raised. Typed text and
 * keys are ignored unless the field is focused and interactable.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/core/EventSystem.h"
#include "engine/ui/draw/Utf8.h"
#include "engine/ui/widgets/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    ReplaceText(Utf8::Decode(_text));
}

void InputField::SetText(std::string text) {
    ReplaceText(Utf8::Decode(text));
}

// An unchanged text refreshes the display without an event, so a ValueChanged handler that sets
// the same text again doesn't loop. With a limit of 5, "abcdefg" becomes "abcde" and a caret at 7
// moves to 5.
void InputField::ReplaceText(std::u32string points) {
    if (_characterLimit > 0 && points.size() > static_cast<size_t>(_characterLimit))
        points.resize(_characterLimit);
    std::string text = Utf8::Encode(points);
    _caret = std::clamp(_caret, 0, static_cast<int>(points.size()));
    if (text == _text) {
        ShowText();
        return;
    }
    _text = std::move(text);
    ShowText();
    ValueChanged.Raise(_text);
}

std::string InputField::DisplayText() const {
    // Counted in code points, so a two-byte letter gives one mask character and caret positions
    // still match.
    if (_contentType == ContentType::Password) return std::string(Utf8::Length(_text), MaskCharacter);
    return _text;
}

void InputField::ShowText() {
    if (Text* text = _textComponent.Get()) {
        text->SetText(DisplayText());
        // A blink cycle lasts 1.06 seconds and starts with the visible half, so setting _blink to
        // 0 shows the caret at once.
        bool caretOn = _focused && std::fmod(_blink, 2 * CaretBlinkSeconds) < CaretBlinkSeconds;
        text->SetCaret(_focused ? _caret : -1, caretOn ? _caretColor : Color::Clear());
    }
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::SetCaretPosition(int position) {
    _caret = std::clamp(position, 0, static_cast<int>(Utf8::Length(_text)));
    _blink = 0;
    ShowText();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (EventSystem::Selected() != &GetGameObject()) EventSystem::SetSelected(&GetGameObject());
    // Selecting may already have led back here through OnSelect; this test keeps the edit from
    // starting twice.
    if (_focused) return;
    _focused = true;
    _caret = static_cast<int>(Utf8::Length(_text));
    _blink = 0;
    SDL_StartTextInput();
    ShowText();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    SDL_StopTextInput();
    ShowText();
    EndEdit.Raise(_text);
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Insert(std::u32string_view typed) {
    std::u32string points = Utf8::Decode(_text);
    std::u32string clean;
    // Control characters (tabs, newlines from a paste) have no place in a one-line field.
    for (char32_t c : typed)
        if (c >= 0x20 && c != 0x7F) clean += c;
    if (_characterLimit > 0) {
        // Only the new text is trimmed, so a paste can't push old text off the end: limit 10 with
        // 8 present takes 2 of 5. The test also keeps the unsigned subtraction from wrapping.
        size_t room =
            points.size() >= static_cast<size_t>(_characterLimit) ? 0 : _characterLimit - points.size();
        if (clean.size() > room) clean.resize(room);
    }
    if (clean.empty()) return;
    size_t at = std::min(static_cast<size_t>(_caret), points.size());
    points.insert(at, clean);
    _caret = static_cast<int>(at + clean.size());
    _blink = 0;
    ReplaceText(std::move(points));
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!_focused || !IsInteractable()) return;
    Insert(Utf8::Decode(utf8));
}

bool InputField::OnKeyDown(int key, int modifiers) {
    if (!_focused || !IsInteractable()) return false;
    std::u32string points = Utf8::Decode(_text);
    int length = static_cast<int>(points.size());
    _blink = 0;
    switch (key) {
    case SDLK_BACKSPACE:
        if (_caret > 0) {
            points.erase(_caret - 1, 1);
            // Moved before ReplaceText, which draws the caret: "abc" with the caret at 2 becomes
            // "ac" with it at 1.
            --_caret;
            ReplaceText(std::move(points));
        }
        return true;
    case SDLK_DELETE:
        if (_caret < length) {
            points.erase(_caret, 1);
            ReplaceText(std::move(points));
        }
        return true;
    case SDLK_LEFT:
        SetCaretPosition(_caret - 1);
        return true;
    case SDLK_RIGHT:
        SetCaretPosition(_caret + 1);
        return true;
    case SDLK_HOME:
        SetCaretPosition(0);
        return true;
    case SDLK_END:
        SetCaretPosition(length);
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE:
        EventSystem::SetSelected(nullptr);
        return true;
    case SDLK_v:
        if (modifiers & KMOD_CTRL) {
            // A password field takes pastes too (from a password manager); only showing is masked.
            if (char* clip = SDL_GetClipboardText()) {
                Insert(Utf8::Decode(clip));
                SDL_free(clip);
            }
            return true;
        }
        // A plain v is left unhandled here; the letter itself comes in through OnTextInput.
        return false;
    default:
        return false;
    }
}

void InputField::Update() {
    Selectable::Update();
    if (_focused) _blink += Time::UnscaledDeltaTime();
    // Refreshing each frame drives the blink and also shows changes from setters that don't
    // refresh, such as SetContentType.
    ShowText();
}

} // namespace Engine
