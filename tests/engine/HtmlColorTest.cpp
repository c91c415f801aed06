/*
 * Checks reading colours from text and writing them back. A table of texts runs through one
 * parameterised test, which expects either the listed bytes or a refusal that leaves the output
 * untouched. A separate test covers writing, the way back through Parse, and channels out of
 * range.
 */
#include "engine/core/HtmlColor.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

using Engine::Color;

// One row of the table. The four bytes are not looked at when parses is false.
struct ParseCase {
    const char* text;
    bool parses;
    uint8_t r, g, b, a;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in ParseCase's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class HtmlColorParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HtmlColorParse, ReadsTextOrRefusesIt) {
    const auto& c = GetParam();
    // A quarter is 63.75 of 255, which no byte gives, so a refused text that still wrote a colour
    // would be noticed.
    Color out{0.25f, 0.5f, 0.75f, 0.125f};
    const Color before = out;
    ASSERT_EQ(Engine::HtmlColor::TryParse(c.text, out), c.parses) << c.text;
    if (c.parses) {
        EXPECT_EQ(out, Color::FromBytes(c.r, c.g, c.b, c.a)) << c.text;
    } else {
        EXPECT_EQ(out, before) << "a refused text leaves the colour alone: " << c.text;
    }
}

// Short forms double each digit: "#F80" is FF 88 00, and a missing alpha is FF. The names follow
// the web colours, so "green" is 0x80 and "lime" is 0xFF. "#-1-2-3" has six characters after the
// hash, so its length is right and the signs must be what refuses it.
INSTANTIATE_TEST_SUITE_P(
    Table, HtmlColorParse,
    ::testing::Values(
        // Hash forms.
        ParseCase{"#A8CFEB", true, 0xA8, 0xCF, 0xEB, 0xFF},
        ParseCase{"#a8cfeb", true, 0xA8, 0xCF, 0xEB, 0xFF}, ParseCase{"#F80", true, 0xFF, 0x88, 0x00, 0xFF},
        ParseCase{"#F808", true, 0xFF, 0x88, 0x00, 0x88},
        ParseCase{"#11223344", true, 0x11, 0x22, 0x33, 0x44}, ParseCase{"#FFFFFF", true, 255, 255, 255, 255},
        ParseCase{"#000", true, 0, 0, 0, 255},
        // Names, in any case.
        ParseCase{"red", true, 255, 0, 0, 255}, ParseCase{"RED", true, 255, 0, 0, 255},
        ParseCase{"cyan", true, 0, 255, 255, 255}, ParseCase{"blue", true, 0, 0, 255, 255},
        ParseCase{"darkblue", true, 0, 0, 0x8B, 255}, ParseCase{"lightblue", true, 0xAD, 0xD8, 0xE6, 255},
        ParseCase{"purple", true, 0x80, 0, 0x80, 255}, ParseCase{"yellow", true, 255, 255, 0, 255},
        ParseCase{"lime", true, 0, 255, 0, 255}, ParseCase{"fuchsia", true, 255, 0, 255, 255},
        ParseCase{"magenta", true, 255, 0, 255, 255}, ParseCase{"white", true, 255, 255, 255, 255},
        ParseCase{"silver", true, 0xC0, 0xC0, 0xC0, 255}, ParseCase{"grey", true, 0x80, 0x80, 0x80, 255},
        ParseCase{"Gray", true, 0x80, 0x80, 0x80, 255}, ParseCase{"black", true, 0, 0, 0, 255},
        ParseCase{"orange", true, 255, 0xA5, 0, 255}, ParseCase{"brown", true, 0xA5, 0x2A, 0x2A, 255},
        ParseCase{"maroon", true, 0x80, 0, 0, 255}, ParseCase{"green", true, 0, 0x80, 0, 255},
        ParseCase{"olive", true, 0x80, 0x80, 0, 255}, ParseCase{"navy", true, 0, 0, 0x80, 255},
        ParseCase{"teal", true, 0, 0x80, 0x80, 255}, ParseCase{"aqua", true, 0, 255, 255, 255},
        // Not colours.
        ParseCase{"", false, 0, 0, 0, 0}, ParseCase{"#", false, 0, 0, 0, 0},
        ParseCase{"#12", false, 0, 0, 0, 0}, ParseCase{"#12345", false, 0, 0, 0, 0},
        ParseCase{"#1234567", false, 0, 0, 0, 0}, ParseCase{"#123456789", false, 0, 0, 0, 0},
        ParseCase{"#GGHHII", false, 0, 0, 0, 0}, ParseCase{"A8CFEB", false, 0, 0, 0, 0},
        ParseCase{" #A8CFEB", false, 0, 0, 0, 0}, ParseCase{"#A8CFEB ", false, 0, 0, 0, 0},
        ParseCase{"reddish", false, 0, 0, 0, 0}, ParseCase{"re", false, 0, 0, 0, 0},
        ParseCase{"#-1-2-3", false, 0, 0, 0, 0}));

// ToRgb leaves the alpha out, so only the ToRgba text can give back the same colour. In the
// clamped case 0.5 is 127.5 in bytes and is written as 80, rounded up.
TEST(HtmlColor, WritesCapitalHexThatReadsBack) {
    const Color color = Color::FromBytes(0xA8, 0xCF, 0xEB, 0x40);
    EXPECT_EQ(Engine::HtmlColor::ToRgb(color), "#A8CFEB");
    EXPECT_EQ(Engine::HtmlColor::ToRgba(color), "#A8CFEB40");
    EXPECT_EQ(Engine::HtmlColor::Parse(Engine::HtmlColor::ToRgba(color)), color);
    // Channels outside 0..1 are clamped rather than wrapped.
    EXPECT_EQ(Engine::HtmlColor::ToRgb(Color{2.f, -1.f, 0.5f}), "#FF0080");
}

} // namespace
