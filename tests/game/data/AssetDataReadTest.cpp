/*
 * Parses small JSON texts into picture sets and checks both the resulting fields and what was
 * logged on the way. The fixture captures the log for the whole test, so a clean read is proved by
 * silence and a bad one by the number of its warnings or errors. Trouble inside one set costs a
 * warning and a replacement value, while a text with no usable list of sets costs an error and
 * gives an empty result. Positions matter throughout, because sets are looked up by index.
 */
#include "game/data/pictures/AssetData.h"

#include "engine/core/Log.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Vesk::Quillo;

class AssetDataReadTest : public Testing::WorldFixture {
protected:
    // The base fixture is set up first. Error output is then muted, since these tests provoke log
    // lines on purpose and read them from the capture instead.
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Log::SetStderrEnabled(false);
    }
    // Stderr is switched back on before the world goes down, so the switch does not stay off for
    // later tests in the same process.
    void TearDown() override {
        Engine::Log::SetStderrEnabled(true);
        WorldFixture::TearDown();
    }
    // Lives as long as the fixture, so it collects lines from the start of a test. Loops must
    // clear it before each case or the counts add up.
    Testing::LogCapture _log;
};

// The first set is written with names, the second with numbers: name 4 reads as Foods and type 2
// as Level. Amount is kept as text either way, so the number 40 becomes "40".
TEST_F(AssetDataReadTest, ASetReadsWithNamesOrNumbers) {
    AssetData data = AssetData::Parse(
        R"({"Assets":[{"AssetName":"Candies","AssetType":"Rewarded","IndexesOfImagesShown":[2,0],"Amount":"3",)"
        R"("BackgroundColor":"#FF000080","Sprites":["a.png","b.png","c.png"]},)"
        R"({"AssetName":4,"AssetType":2,"Amount":40,"BackgroundColor":{"r":0,"g":0.5,"b":1},"Sprites":["d.png"]}]})",
        "test");
    ASSERT_EQ(data.Assets.size(), 2u);
    const Asset& candies = data.Assets[0];
    EXPECT_EQ(candies.AssetName, AssetName::Candies);
    EXPECT_EQ(candies.AssetType, AssetType::Rewarded);
    EXPECT_EQ(candies.IndexesOfImagesShown, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(candies.Amount, "3");
    // The last two hex digits are the alpha: 80 hex is 128, hence 128 / 255.
    EXPECT_EQ(candies.BackgroundColor, (Engine::Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(candies.SpritePaths, (std::vector<std::string>{"a.png", "b.png", "c.png"}));
    const Asset& foods = data.Assets[1];
    EXPECT_EQ(foods.AssetName, AssetName::Foods);
    EXPECT_EQ(foods.AssetType, AssetType::Level);
    EXPECT_EQ(foods.Amount, "40");
    EXPECT_EQ(foods.BackgroundColor, (Engine::Color{0, 0.5f, 1, 1}));
    // This set names no previews and has one sprite, so of the default indexes just 0 is left.
    // That trimming is not a mistake in the data and logs nothing, as the last check shows.
    EXPECT_EQ(foods.IndexesOfImagesShown, std::vector<int32_t>{0})
        << "the default previews beyond one picture go";
    // Look-ups that find nothing answer with -1 for an index and null for a set. Two sets make 0
    // and 1 the valid positions, so 2 and -1 both give null.
    EXPECT_EQ(data.GetIndex(AssetName::Foods), 1);
    EXPECT_EQ(data.GetIndex(AssetName::Balls), -1);
    EXPECT_EQ(data.GetAsset(2), nullptr);
    EXPECT_EQ(data.GetAsset(-1), nullptr);
    EXPECT_TRUE(_log.Lines().empty());
}

// Set holds the JSON of a single list entry, and Check looks at what that entry became.
struct BadSetCase {
    const char* Name;
    const char* Set;
    std::function<void(const Asset&)> Check;
};

TEST_F(AssetDataReadTest, WhatIsWrongInASetIsLoggedAndReplacedKeepingItsPlace) {
    const std::vector<BadSetCase> cases{
        {"unknown name", R"({"AssetName":"Dinosaurs"})",
         [](const Asset& a) { EXPECT_EQ(a.AssetName, AssetName::None); }},
        {"name out of range", R"({"AssetName":26})",
         [](const Asset& a) { EXPECT_EQ(a.AssetName, AssetName::None); }},
        {"unknown type", R"({"AssetName":"Balls","AssetType":"Secret"})",
         [](const Asset& a) { EXPECT_EQ(a.AssetType, AssetType::Default); }},
        {"bad colour", R"({"AssetName":"Balls","BackgroundColor":"blurple"})",
         [](const Asset& a) { EXPECT_EQ(a.BackgroundColor, Engine::Color::White()); }},
        {"preview outside", R"({"AssetName":"Balls","IndexesOfImagesShown":[0,5],"Sprites":["a.png"]})",
         [](const Asset& a) { EXPECT_EQ(a.IndexesOfImagesShown, std::vector<int32_t>{0}); }},
        {"sprite not a path", R"({"AssetName":"Balls","Sprites":["a.png",7]})",
         [](const Asset& a) {
             // The entry that is not text turns into an empty path instead of being dropped, so
             // later sprites keep the indexes that previews refer to.
             EXPECT_EQ(a.SpritePaths, (std::vector<std::string>{"a.png", ""}));
         }},
        {"level without a level", R"({"AssetName":"Balls","AssetType":"Level","Amount":"soon"})",
         [](const Asset& a) { EXPECT_EQ(a.Amount, "soon"); }},
        {"not an object", R"(17)",
         [](const Asset& a) {
             EXPECT_EQ(a.AssetName, AssetName::None);
             EXPECT_TRUE(a.IndexesOfImagesShown.empty()) << "an empty set has nothing to preview";
         }},
    };
    // Each bad entry is put in front of a good one. Finding Stars at position 1 proves that the
    // bad set was replaced, not removed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        _log.Clear();
        AssetData data = AssetData::Parse(std::string(R"({"Assets":[)") + c.Set +
                                              R"(,{"AssetName":"Stars","Sprites":["s.png"]}]})",
                                          "test");
        ASSERT_EQ(data.Assets.size(), 2u);
        c.Check(data.Assets[0]);
        EXPECT_EQ(data.Assets[1].AssetName, AssetName::Stars);
        // Exactly one warning is expected even for the entry 17, which lacks every field. The
        // level set warns too, although its Amount "soon" is kept as written.
        EXPECT_EQ(_log.Lines(Engine::LogLevel::Warning).size(), 1u);
        EXPECT_NE(_log.Lines(Engine::LogLevel::Warning)[0].find("picture set 0"), std::string::npos);
    }
}

// The second entry keeps its slot but loses its name, so a search for Xmas finds position 0 and
// nothing else.
TEST_F(AssetDataReadTest, ARepeatedNameIsOfferedOnlyOnce) {
    AssetData data = AssetData::Parse(R"({"Assets":[{"AssetName":"Xmas"},{"AssetName":"Xmas"}]})", "test");
    ASSERT_EQ(data.Assets.size(), 2u);
    EXPECT_EQ(data.Assets[1].AssetName, AssetName::None);
    EXPECT_EQ(data.GetIndex(AssetName::Xmas), 0);
    EXPECT_EQ(_log.Lines(Engine::LogLevel::Warning).size(), 1u);
}

TEST_F(AssetDataReadTest, AFileWithoutSetsGivesNone) {
    // Four ways to have no list: no text, no JSON, an array at the root, and an object where the
    // array belongs.
    for (const char* text : {"", "not json", "[]", R"({"Assets":{}})"}) {
        SCOPED_TRACE(text);
        _log.Clear();
        EXPECT_TRUE(AssetData::Parse(text, "test").Assets.empty());
        EXPECT_EQ(_log.Lines(Engine::LogLevel::Error).size(), 1u);
    }
}

// VIP is given once by name and once as the number 1, and both sets are left out. Foods has no
// type at all and stays in.
TEST_F(AssetDataReadTest, VIPSetsAreLeftOutOfTheOrdinaryList) {
    AssetData data = AssetData::Parse(
        R"({"Assets":[{"AssetName":"Pixels","AssetType":"VIP"},{"AssetName":"Foods"},{"AssetName":"Stars","AssetType":1}]})",
        "test");
    auto assets = data.GetAssets();
    ASSERT_EQ(assets.size(), 1u);
    EXPECT_EQ(assets[0]->AssetName, AssetName::Foods);
}

} // namespace
