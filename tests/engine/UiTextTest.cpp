// Text layout: line breaking (spaces, CJK, long words), best fit and the size a text asks for.
#include "tests/engine/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "tests/support/HeadlessFixture.h"

#include <cmath>

using namespace Engine;

namespace {

// Sets a text and the size of its rectangle, then checks the lines it breaks into, the font size
// it picks and the size it asks layout for. Expected widths are measured with the rasterizer
// instead of being written as numbers, so they follow the font's real metrics. A second fixture at
// the end draws a label through a painter and inspects the vertices that come out.
class UiTextTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas(); // one canvas unit is one pixel on this screen
        rect = MakeRect(ObjectOf(canvas), "Label", {400, 200});
        text = rect->GetGameObject().AddComponent<Text>();
        text->SetFontSize(32);
    }
    float Width(const std::string& s) const {
        TextStyle style;
        // Has to match the font size given in SetUp, or the widths measured here would not be
        // those the text wraps by.
        style.PixelSize = 32;
        return TextRasterizer::Measure(s, style).x;
    }
    RectTransform* rect = nullptr;
    Text* text = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(UiTextTest, WrapsAtSpacesToFitTheWidth) {
    text->SetText("one two three four");
    // One pixel short of the first three words, so "three" moves down; the space at the break
    // belongs to neither line.
    rect->SetSizeDelta({Width("one two three") - 1, 200});
    EXPECT_EQ(text->Lines(), (Lines{"one two", "three four"}));
}

TEST_F(UiTextTest, KeepsExplicitLineBreaksAndEmptyLines) {
    text->SetText("Level\n\n5");
    EXPECT_EQ(text->Lines(), (Lines{"Level", "", "5"}));
}

TEST_F(UiTextTest, WithoutWrapLinesOverflow) {
    text->SetWrap(false);
    text->SetText("a rather long sentence that does not fit");
    rect->SetSizeDelta({50, 50});
    EXPECT_EQ(text->Lines().size(), 1u);
}

TEST_F(UiTextTest, BreaksBetweenCjkCharacters) {
    text->SetText("关卡关卡关卡");
    rect->SetSizeDelta({Width("关卡关") + 1, 200});
    EXPECT_EQ(text->Lines(), (Lines{"关卡关", "卡关卡"}));
}

TEST_F(UiTextTest, ClosingPunctuationStaysWithItsCharacter) {
    text->SetText("关卡关。卡");
    // Three characters fit, so a plain break would put the full stop at the head of the second
    // line.
    rect->SetSizeDelta({Width("关卡关") + 1, 200});
    Lines lines = text->Lines();
    ASSERT_GE(lines.size(), 2u);
    // Searching backwards from position 0 can match at the very start alone, so this is a
    // starts-with test.
    EXPECT_NE(lines[1].rfind("。", 0), 0u) << "a line never starts with a full stop";
}

TEST_F(UiTextTest, CutsAWordLongerThanTheLine) {
    text->SetText("Donaudampfschifffahrt");
    rect->SetSizeDelta({Width("Donau") + 1, 400});
    Lines lines = text->Lines();
    ASSERT_GE(lines.size(), 2u);
    // Joining the pieces shows that cutting loses no letter and adds no hyphen.
    std::string joined;
    for (const auto& l : lines) {
        EXPECT_LE(Width(l), Width("Donau") + 1);
        joined += l;
    }
    EXPECT_EQ(joined, "Donaudampfschifffahrt");
}

TEST_F(UiTextTest, BestFitShrinksUntilTheTextFits) {
    text->SetText("Collect all the stars on the board before the rows reach the top");
    text->SetFontSize(60);
    rect->SetSizeDelta({300, 120});
    text->SetBestFit(true, 10);
    float shown = text->ShownFontSize();
    EXPECT_LT(shown, 60);
    EXPECT_GE(shown, 10);
    TextStyle style;
    style.PixelSize = static_cast<int>(shown);
    // The wrapped lines are put back together with line breaks so that their full height at the
    // chosen size can be measured against the rectangle's 120.
    std::string joined;
    for (const auto& l : text->Lines())
        joined += (joined.empty() ? "" : "\n") + l;
    EXPECT_LE(TextRasterizer::Measure(joined, style).y, 120.5f);
}

TEST_F(UiTextTest, BestFitKeepsFullSizeWhenThereIsRoom) {
    text->SetText("Play");
    text->SetFontSize(40);
    text->SetBestFit(true, 10);
    EXPECT_FLOAT_EQ(text->ShownFontSize(), 40);
}

TEST_F(UiTextTest, AsksLayoutForItsLineWidthAndWrappedHeight) {
    text->SetText("Settings");
    EXPECT_NEAR(text->NaturalSize(RectTransform::Axis::Horizontal).Preferred, Width("Settings"), 0.5f);
    float oneLine = text->NaturalSize(RectTransform::Axis::Vertical).Preferred;
    text->SetText("Settings\nSound");
    EXPECT_GT(text->NaturalSize(RectTransform::Axis::Vertical).Preferred, oneLine * 1.5f);
}

TEST_F(UiTextTest, CyrillicAndLatinWrapAlike) {
    text->SetText("Новый уровень открыт");
    rect->SetSizeDelta({Width("Новый уровень") + 1, 200});
    EXPECT_EQ(text->Lines(), (Lines{"Новый уровень", "открыт"}));
}

class UiTextDrawTest : public Testing::HeadlessFixture {};

// A button folded to scale zero before it pops in still draws its label: as nothing, at a place.
TEST_F(UiTextDrawTest, ATextScaledToNothingDrawsAtAFinitePlace) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    auto* rect = RectTransform::Create("Label", &canvas->GetGameObject());
    rect->SetSizeDelta({400, 200});
    auto* label = rect->GetGameObject().AddComponent<Text>();
    label->SetFontSize(32);
    label->SetText("Next");
    RunFrames(1);
    rect->GetTransform().SetLocalScale(Vector3(0, 0, 0));
    std::vector<UiDrawCommand> commands;
    // The painter fills this list, so the vertices can be read after Draw.
    UiPainter painter(GetDisplay().Renderer(), FrameHeight, &commands);
    label->Draw(painter);
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(commands.empty());
    for (const UiDrawCommand& command : commands)
        for (const SDL_Vertex& v : command.Vertices) {
            // Dividing by a zero scale would give infinity or NaN, which isfinite rejects.
            EXPECT_TRUE(std::isfinite(v.position.x));
            EXPECT_TRUE(std::isfinite(v.position.y));
        }
}

} // namespace
