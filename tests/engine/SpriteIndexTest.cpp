#include "engine/render/SpriteIndex.h"

#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::SpriteBorder;
using Engine::SpriteIndex;

TEST(SpriteIndex, ReadsTheScaleAndTheBordersByName) {
    auto index = SpriteIndex::Parse(
        R"({"PixelsPerCell":128,"Sprites":[{"Name":"Panel","Border":{"Left":12,"Top":3,"Right":4,"Bottom":5}},)"
        R"({"Name":"Plain","Width":128}]})",
        "index.json");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->PixelsPerUnit, 128.f);
    ASSERT_EQ(index->Borders.size(), 1u);
    EXPECT_EQ(index->Borders.at("Panel"), (SpriteBorder{12, 5, 4, 3}));
}

struct BadIndexCase {
    const char* Name;
    const char* Text;
    float PixelsPerUnit;
    SpriteBorder Border; // of the sprite "a"
};

// What a picture cannot be drawn with is logged and replaced: the scale by the default, a side
// of a border by 0; the rest of the index still counts.
TEST(SpriteIndex, ValuesNoPictureCanBeDrawnWithAreLoggedAndReplaced) {
    const BadIndexCase cases[] = {
        {"scale beyond a float",
         R"({"PixelsPerCell":1e39,"Sprites":[{"Name":"a","Border":{"Left":2}}]})",
         100.f,
         {2, 0, 0, 0}},
        {"scale of zero",
         R"({"PictureSize":0,"Sprites":[{"Name":"a","Border":{"Left":2}}]})",
         100.f,
         {2, 0, 0, 0}},
        {"scale below a pixel",
         R"({"PixelsPerCell":1e-78,"Sprites":[{"Name":"a","Border":{"Left":2}}]})",
         100.f,
         {2, 0, 0, 0}},
        {"scale as text",
         R"({"PixelsPerCell":"big","Sprites":[{"Name":"a","Border":{"Left":2}}]})",
         100.f,
         {2, 0, 0, 0}},
        {"border beyond an int",
         R"({"Sprites":[{"Name":"a","Border":{"Left":1e10,"Top":7}}]})",
         100.f,
         {0, 0, 0, 7}},
        {"negative border",
         R"({"Sprites":[{"Name":"a","Border":{"Left":-5,"Right":3}}]})",
         100.f,
         {0, 0, 3, 0}},
        {"border past an int",
         R"({"Sprites":[{"Name":"a","Border":{"Bottom":3000000000,"Top":1}}]})",
         100.f,
         {0, 0, 0, 1}},
        {"border of a fraction",
         R"({"Sprites":[{"Name":"a","Border":{"Left":2.5,"Top":1}}]})",
         100.f,
         {0, 0, 0, 1}},
        {"unnamed sprite beside",
         R"({"Sprites":[{"Name":7,"Border":{}},{"Name":"a","Border":{"Top":1}}]})",
         100.f,
         {0, 0, 0, 1}},
    };
    for (const BadIndexCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Testing::LogCapture log;
        auto index = SpriteIndex::Parse(c.Text, "sprites/index.json");
        ASSERT_TRUE(index);
        EXPECT_EQ(index->PixelsPerUnit, c.PixelsPerUnit);
        ASSERT_TRUE(index->Borders.contains("a"));
        EXPECT_EQ(index->Borders.at("a"), c.Border);
        ASSERT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 1u);
        EXPECT_NE(log.Lines(Engine::LogLevel::Warning)[0].find("sprites/index.json"), std::string::npos);
    }
}

TEST(SpriteIndex, TextThatIsNoIndexGivesNothing) {
    for (const char* text : {"", "{", "[1,2]", "17"}) {
        SCOPED_TRACE(text);
        Testing::LogCapture log;
        EXPECT_FALSE(SpriteIndex::Parse(text, "index.json"));
        EXPECT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 1u);
    }
}

} // namespace
