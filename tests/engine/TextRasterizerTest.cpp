/*
 * Checks how text becomes textures: which font supplies a glyph, how large a text measures, what
 * the pixels hold and how UTF-8 bytes are decoded. FontLibrary turns a family name into a chain of
 * faces and picks one face per character. TextRasterizer draws through that and keeps what it has
 * drawn. Both hold state that outlives a single call, so the rendering tests share a fixture that
 * shuts the font library down after each test. The decoding tests touch neither world nor fonts
 * and use plain parameters.
 */
#include "engine/render/TextRasterizer.h"
#include "engine/render/FontLibrary.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

// The fonts come from Debian's fonts-dejavu-core and fonts-noto-cjk, which the setup installs.
class TextRasterizerTest : public Testing::WorldFixture {
protected:
    // The world goes first, while the font library is still up. Shutdown then keeps files opened
    // by one test out of the next one's OpenedFiles.
    void TearDown() override {
        WorldFixture::TearDown();
        FontLibrary::Shutdown();
    }
};

struct FallbackCase {
    const char* name;
    char32_t codePoint;
    const char* family;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class FontFallback : public TextRasterizerTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FontFallback, GlyphComesFromTheFirstFontThatHasIt) {
    auto chain = FontLibrary::Chain("DejaVu Sans");
    const FontFace* face = FontLibrary::FaceFor(chain, GetParam().codePoint);
    // An assertion rather than an expectation, because the next line dereferences the face.
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Family, GetParam().family);
}

// The three CJK rows expect the same SC face: the chain is walked in order, and the first face
// that has the glyph wins whatever the language. The space must stay with DejaVu Sans, the head of
// the chain. GoogleTest accepts only letters, digits and underscores in the names returned by the
// last argument, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Text, FontFallback,
                         ::testing::Values(FallbackCase{"Latin", U'Q', "DejaVu Sans"},
                                           FallbackCase{"Cyrillic", U'Ж', "DejaVu Sans"},
                                           FallbackCase{"Chinese", U'关', "Noto Sans CJK SC"},
                                           FallbackCase{"Japanese", U'の', "Noto Sans CJK SC"},
                                           FallbackCase{"Korean", U'한', "Noto Sans CJK SC"},
                                           FallbackCase{"Space", U' ', "DejaVu Sans"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextRasterizerTest, FamiliesAreFoundByNameAndCollectionsByFace) {
    // The second argument asks for the bold face, which the file name in the path confirms.
    auto dejavu = FontLibrary::Find("DejaVu Sans", true);
    ASSERT_TRUE(dejavu);
    EXPECT_NE(dejavu->Path.find("DejaVuSans-Bold"), std::string::npos);
    auto japanese = FontLibrary::Find("Noto Sans CJK JP");
    auto korean = FontLibrary::Find("Noto Sans CJK KR");
    ASSERT_TRUE(japanese && korean);
    // One collection file holds both faces, so the path alone does not identify a face: the index
    // has to go with it.
    EXPECT_EQ(japanese->Path, korean->Path);
    EXPECT_NE(japanese->Index, korean->Index);
    EXPECT_FALSE(FontLibrary::Find("No Such Family Anywhere"));
}

TEST_F(TextRasterizerTest, UnknownFamilyStillDrawsWithTheFallbacks) {
    auto chain = FontLibrary::Chain("No Such Family Anywhere");
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front().Family, "DejaVu Sans");
}

// The CJK collections are about 20 MB each: a screen in Latin letters must not open them.
TEST_F(TextRasterizerTest, FallbackFilesAreOpenedOnlyForGlyphsThatNeedThem) {
    // Starts with no opened files, so that the list below holds only what these renders needed.
    FontLibrary::Shutdown();
    auto opensCjk = [] {
        for (const std::string& path : FontLibrary::OpenedFiles())
            if (path.find("CJK") != std::string::npos) return true;
        return false;
    };
    TextStyle style;
    // Both weights are drawn, since each can come from its own file. The loop leaves style bold,
    // so the renders further down are bold too.
    for (bool bold : {false, true}) {
        style.Bold = bold;
        ASSERT_TRUE(TextRasterizer::Render("Level 57 - Moves: 35", style));
    }
    EXPECT_FALSE(opensCjk());
    EXPECT_FALSE(FontLibrary::OpenedFiles().empty()) << "DejaVu itself is opened";

    auto drawn = TextRasterizer::Render("Level 5 关卡", style);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(opensCjk());
    // The wider texture shows that the two Chinese glyphs took up room and were not just dropped.
    EXPECT_GT(drawn->Width(), TextRasterizer::Render("Level 5", style)->Width());
}

TEST_F(TextRasterizerTest, SizeGrowsWithTheFontAndTheLines) {
    TextStyle small;
    small.PixelSize = 20;
    TextStyle big = small;
    big.PixelSize = 40;
    Vector2 a = TextRasterizer::Measure("Quillo", small);
    Vector2 b = TextRasterizer::Measure("Quillo", big);
    EXPECT_GT(a.x, 0);
    // The tolerance leaves room for glyph widths that do not scale exactly with the size: any
    // ratio from 1.8 to 2.2 passes.
    EXPECT_NEAR(b.x / a.x, 2.f, 0.2f);
    Vector2 twoLines = TextRasterizer::Measure("Quillo\nQuillo", small);
    // The width is that of the widest line, so two equal lines measure as wide as one, while the
    // height nearly doubles.
    EXPECT_FLOAT_EQ(twoLines.x, a.x);
    EXPECT_GT(twoLines.y, 1.8f * a.y);
}

TEST_F(TextRasterizerTest, MixedScriptsRenderOnOneLine) {
    TextStyle style;
    style.PixelSize = 32;
    Vector2 latin = TextRasterizer::Measure("Level", style);
    Vector2 mixed = TextRasterizer::Measure("Level 关卡", style);
    // Two full-width glyphs at 32 pixels come to roughly 64 pixels, so 50 is a cautious lower
    // bound even before the space is counted.
    EXPECT_GT(mixed.x, latin.x + 50);
    // The fallback font may make the line taller, but by less than a second line would.
    EXPECT_LT(mixed.y, 2 * latin.y);
    auto texture = TextRasterizer::Render("Level 关卡", style);
    ASSERT_NE(texture, nullptr);
    // Measure and Render have to agree, or a layout made from the measured size would not fit the
    // texture.
    EXPECT_EQ(texture->Width(), static_cast<int>(mixed.x));
}

TEST_F(TextRasterizerTest, SameTextAndStyleIsRasterizedOnce) {
    TextStyle style;
    auto first = TextRasterizer::Render("Score", style);
    auto again = TextRasterizer::Render("Score", style);
    style.Bold = true;
    auto bold = TextRasterizer::Render("Score", style);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, bold);
    // Three renders leave two entries, regular and bold: the repeated call returned the first
    // texture. The count also relies on nothing being cached when the test starts.
    EXPECT_EQ(TextRasterizer::CachedCount(), 2u);
    // Empty text yields no texture at all, so callers must be ready for null.
    EXPECT_EQ(TextRasterizer::Render("", style), nullptr);
}

TEST_F(TextRasterizerTest, GlyphsAreWhiteWithTheirCoverageInAlpha) {
    TextStyle style;
    // A large upright letter has a solid stem, which gives enough nearly opaque pixels for the
    // count below.
    style.PixelSize = 48;
    auto texture = TextRasterizer::Render("I", style);
    ASSERT_NE(texture, nullptr);
    SDL_Surface* s = texture->Surface();
    int opaque = 0, darkened = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            SDL_Color c;
            // The pitch is in bytes and the pixels are read as 32-bit values, hence the division
            // by 4. A row may be padded, so the pitch and not the width leads from one row to the
            // next.
            SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &c.r, &c.g, &c.b,
                        &c.a);
            if (c.a > 200) ++opaque;
            // Fully transparent pixels are left out, as their colour never shows. Antialiased
            // edges have low alpha but must keep full red.
            if (c.a > 0 && c.r < 250) ++darkened;
        }
    EXPECT_GT(opaque, 50);
    EXPECT_EQ(darkened, 0) << "edges must stay white, or tinted text gets dark fringes";
}

struct DecodeCase {
    const char* name;
    std::string utf8;
    std::u32string expected;
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, BrokenSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(TextRasterizer::Decode(GetParam().utf8), GetParam().expected);
}

// In the valid rows the payload bits are joined: 0xD0 0x96 gives 0x10 << 6 | 0x16 = 0x416, the
// letter Ж. In the broken rows each rejected byte becomes one U+FFFD, so the surrogate's three
// bytes give three. When adding rows, note that a \x escape swallows every hex digit after it:
// "\x80z" works only because z is not one.
INSTANTIATE_TEST_SUITE_P(Text, Utf8Decode,
                         ::testing::Values(DecodeCase{"Ascii", "Ab", U"Ab"},
                                           DecodeCase{"TwoBytes", "\xD0\x96", U"Ж"},
                                           DecodeCase{"ThreeBytes", "\xE5\x85\xB3", U"关"},
                                           DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                           DecodeCase{"CutShort", "a\xE5\x85", U"a\uFFFD\uFFFD"},
                                           DecodeCase{"StrayContinuation", "\x80z", U"\uFFFDz"},
                                           DecodeCase{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                                           DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
