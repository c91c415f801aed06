// Input fields: focus by a press, typing at the caret, editing keys, the character limit, the
// password mask and the placeholder, and how an edit ends.
#include "tests/engine/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/EventSystem.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"

#include <SDL.h>

using namespace Engine;

namespace {

// This is the middle of the 1080 x 1920 screen, where the field sits because it is made without an
// offset.
constexpr Vector2 FieldCentre{540, 960};

// Tests drive the field through EventSystem, as real input would, instead of calling its editing
// methods. The results are read back from the field, from its text component and from the two
// lists that the event handlers fill.
class UiInputFieldTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        Image* box = MakeImage(ObjectOf(canvas), "Field", {600, 100});
        auto* textRect = RectTransform::Create("Text", ObjectOf(box));
        textRect->Stretch({20, 10}, {-20, -10});
        text = textRect->GetGameObject().AddComponent<Text>();
        auto* placeholderRect = RectTransform::Create("Placeholder", ObjectOf(box));
        placeholderRect->Stretch({20, 10}, {-20, -10});
        placeholder = placeholderRect->GetGameObject().AddComponent<Text>("Password");
        field = box->GetGameObject().AddComponent<InputField>();
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        // Both handlers capture the fixture and append to its lists, so the field must not raise
        // these events after the fixture is gone.
        field->ValueChanged.Add([this](const std::string& value) { changes.push_back(value); });
        field->EndEdit.Add([this](const std::string& value) { ends.push_back(value); });
        // Something else to press.
        MakeImage(ObjectOf(canvas), "Elsewhere", {100, 100}, {0, 500});
    }
    void Focus() {
        EventSystem::PointerDown(FieldCentre);
        EventSystem::PointerUp(FieldCentre);
    }
    void Type(std::string_view utf8) { EventSystem::TextInput(utf8); }
    void Key(int key, int mods = 0) { EventSystem::KeyDown(key, mods); }

    Text* text = nullptr;
    Text* placeholder = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

// Text typed before the press is dropped, not kept for later: the field holds "abc" once, not
// twice. The single entry in the change list also shows that one chunk of input raises one event,
// not one for each character.
TEST_F(UiInputFieldTest, TypingNeedsFocus) {
    Type("abc");
    EXPECT_EQ(field->GetText(), "");
    Focus();
    EXPECT_TRUE(field->IsFocused());
    Type("abc");
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(text->GetText(), "abc");
    EXPECT_EQ(changes, (std::vector<std::string>{"abc"}));
}

struct EditCase {
    const char* name;
    // For a real key the string is ignored, so the table leaves it empty.
    std::vector<std::pair<int, std::string>> steps; // a key (0: type the text)
    std::string expected;
    // The caret is counted in characters, not bytes.
    int caret;
};

class UiInputFieldEditTest : public UiInputFieldTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(UiInputFieldEditTest, EditsAtTheCaret) {
    const EditCase& c = GetParam();
    // Focus has to come first, since input without it would be dropped and each case would end
    // with an empty field.
    Focus();
    for (const auto& [key, typed] : c.steps) {
        if (key == 0)
            Type(typed);
        else
            Key(key);
    }
    EXPECT_EQ(field->GetText(), c.expected);
    EXPECT_EQ(field->CaretPosition(), c.caret);
}

// In InsertInMiddle, "ad" leaves the caret at 2, Left moves it to 1, and "bc" goes in there and
// carries it to 3. In MultiByteCharacters, six letters less one plus one give caret 6, although
// the text takes 13 bytes in UTF-8. A tab or newline is taken out of the chunk while the letters
// around it stay.
INSTANTIATE_TEST_SUITE_P(
    Keys, UiInputFieldEditTest,
    ::testing::Values(
        EditCase{"Backspace", {{0, "abcd"}, {SDLK_BACKSPACE, ""}}, "abc", 3},
        EditCase{"BackspaceAtStart", {{0, "ab"}, {SDLK_HOME, ""}, {SDLK_BACKSPACE, ""}}, "ab", 0},
        EditCase{"InsertInMiddle", {{0, "ad"}, {SDLK_LEFT, ""}, {0, "bc"}}, "abcd", 3},
        EditCase{"DeleteAhead", {{0, "abc"}, {SDLK_HOME, ""}, {SDLK_DELETE, ""}}, "bc", 0},
        EditCase{"DeleteAtEnd", {{0, "abc"}, {SDLK_DELETE, ""}}, "abc", 3},
        EditCase{"EndAfterHome", {{0, "abc"}, {SDLK_HOME, ""}, {SDLK_END, ""}, {0, "!"}}, "abc!", 4},
        EditCase{"CaretStaysInside", {{0, "a"}, {SDLK_RIGHT, ""}, {SDLK_RIGHT, ""}}, "a", 1},
        EditCase{"MultiByteCharacters", {{0, "Привет"}, {SDLK_BACKSPACE, ""}, {0, "关"}}, "Приве关", 6},
        EditCase{"ControlCharactersDropped", {{0, "a\tb\nc"}}, "abc", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Input that is too long is cut to fit, not refused as a whole: the first four letters stay
// although they already take eight bytes. A full field ignores further typing, and SetText obeys
// the same limit.
TEST_F(UiInputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(4);
    Focus();
    Type("Ёжик в тумане");
    EXPECT_EQ(field->GetText(), "Ёжик");
    Type("!");
    EXPECT_EQ(field->GetText(), "Ёжик");
    field->SetText("abcdefgh");
    EXPECT_EQ(field->GetText(), "abcd");
}

// The mask affects only what is shown, and GetText still returns the typed value. The euro sign
// takes three bytes but gets one star, so eight bytes show as six stars.
TEST_F(UiInputFieldTest, PasswordShowsOneStarPerCharacter) {
    field->SetContentType(InputField::ContentType::Password);
    Focus();
    Type("s3cr€t");
    EXPECT_EQ(field->GetText(), "s3cr€t");
    EXPECT_EQ(text->GetText(), "******");
    EXPECT_EQ(field->DisplayText(), "******");
    // A frame is run to make sure the regular update doesn't put the plain text back into the text
    // component.
    RunFrames(1);
    EXPECT_EQ(text->GetText().find('s'), std::string::npos);
}

// After the first check no more frames are run, so each edit has to switch the placeholder at
// once.
TEST_F(UiInputFieldTest, PlaceholderShowsOnlyWhileEmpty) {
    RunFrames(1);
    EXPECT_TRUE(placeholder->Enabled());
    Focus();
    Type("x");
    EXPECT_FALSE(placeholder->Enabled());
    Key(SDLK_BACKSPACE);
    EXPECT_TRUE(placeholder->Enabled());
}

struct EndCase {
    const char* name;
    int key; // 0: a press elsewhere
};

class UiInputFieldEndTest : public UiInputFieldTest, public ::testing::WithParamInterface<EndCase> {};

// Comparing the whole list checks the final text and that EndEdit was raised exactly once. Escape
// expects "done" as well, so it ends the edit without restoring the earlier text. Typing
// afterwards must change nothing, and a caret of -1 means that none is set.
TEST_P(UiInputFieldEndTest, EndsEditOnce) {
    Focus();
    Type("done");
    if (GetParam().key) {
        Key(GetParam().key);
    } else {
        // The other image is 500 above the centre, so its middle is at y 960 + 500 = 1460, well
        // clear of the field, which ends at 1010.
        EventSystem::PointerDown({540, 1460});
        EventSystem::PointerUp({540, 1460});
    }
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"done"}));
    Type("more");
    EXPECT_EQ(field->GetText(), "done");
    EXPECT_EQ(text->Caret(), -1);
}

INSTANTIATE_TEST_SUITE_P(Ways, UiInputFieldEndTest,
                         ::testing::Values(EndCase{"Enter", SDLK_RETURN}, EndCase{"Escape", SDLK_ESCAPE},
                                           EndCase{"PressElsewhere", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiInputFieldTest, CaretBlinksWhileFocused) {
    Focus();
    Type("ab");
    EXPECT_EQ(text->Caret(), 2);
    // Over one blink period the caret is seen both shown and hidden, always at its place.
    bool shown = false, hidden = false;
    // The caret is hidden through the alpha of its colour while its index stays at 2. The 70
    // frames must span a whole blink period, so a slower blink or a shorter frame step needs a
    // larger count, or one of the flags stays unset.
    for (int i = 0; i < 70; ++i) {
        RunFrames(1);
        EXPECT_EQ(text->Caret(), 2);
        (text->CaretColor().a > 0 ? shown : hidden) = true;
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
}

// The press lands on the field as usual, but it must not give focus, and so the typing after it is
// dropped too.
TEST_F(UiInputFieldTest, NotInteractableTakesNoFocus) {
    field->SetInteractable(false);
    Focus();
    EXPECT_FALSE(field->IsFocused());
    Type("x");
    EXPECT_EQ(field->GetText(), "");
}

} // namespace
