// Every picture set of the game is drawn: the same number of pictures in each (at least 30),
// all different, each a 128-pixel tile with a transparent background and its picture centred
// well inside it; emoji sets come out in colour.
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <map>
#include <string_view>

namespace {

using Testing::DataDir;
using Testing::Picture;
using Testing::ReadBytes;

// The game's picture sets, in the order of their enum.
constexpr std::array<std::string_view, 26> AssetNames = {
    "Communication", "Landmarks", "Numbers", "School",          "Foods",     "Seasons",
    "Celebrations",  "Hobbies",   "Sealife", "Transportations", "Beverages", "Candies",
    "Letters",       "Sweets",    "Fruits",  "Dashboards",      "Emojis",    "Pixels",
    "Kitchen",       "FastFood",  "Xmas",    "Clothes",         "Music",     "XmasIllustrations",
    "Balls",         "Stars"};

// Sets whose pictures all come from the colour emoji font.
constexpr std::array<std::string_view, 4> EmojiSets = {"Fruits", "Communication", "Emojis", "Sealife"};

int PictureCount(std::string_view set) {
    int count = 0;
    while (std::filesystem::exists(DataDir() / "picturesets" / std::string(set) /
                                   (std::to_string(count) + ".png")))
        ++count;
    return count;
}

class PictureSetTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(PictureSetTest, HasTheCommonCountOfDistinctCentredTiles) {
    int count = PictureCount(GetParam());
    EXPECT_GE(count, 30);
    EXPECT_EQ(count, PictureCount(AssetNames[0])) << "every set has the same number of pictures";
    std::map<std::string, int> seen;
    for (int i = 0; i < count; ++i) {
        auto path = DataDir() / "picturesets" / std::string(GetParam()) / (std::to_string(i) + ".png");
        auto picture = Picture::Load(path);
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(picture->Width, 128) << path;
        EXPECT_EQ(picture->Height, 128) << path;
        for (auto [x, y] : {std::pair{0, 0}, std::pair{127, 0}, std::pair{0, 127}, std::pair{127, 127}})
            EXPECT_EQ(picture->Alpha(x, y), 0) << path << ": the background is not transparent";
        auto box = Testing::VisibleBox(*picture);
        ASSERT_GT(std::max(box.Width(), box.Height()), 64) << path << " shows almost nothing";
        EXPECT_GT(std::min(box.Width(), box.Height()), 20) << path;
        // Fully inside the tile, with its middle near the tile's middle.
        EXPECT_GE(box.X0, 2) << path;
        EXPECT_GE(box.Y0, 2) << path;
        EXPECT_LE(box.X1, 125) << path;
        EXPECT_LE(box.Y1, 125) << path;
        EXPECT_NEAR((box.X0 + box.X1) / 2.0, 63.5, 10) << path << " is off centre";
        EXPECT_NEAR((box.Y0 + box.Y1) / 2.0, 63.5, 10) << path << " is off centre";
        auto [it, fresh] = seen.emplace(std::string(picture->Rgba.begin(), picture->Rgba.end()), i);
        EXPECT_TRUE(fresh) << path << " is the same picture as number " << it->second;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAssetName, PictureSetTest, ::testing::ValuesIn(AssetNames),
                         [](const auto& info) { return std::string(info.param); });

// The emoji font has colour bitmaps; a fallback to a plain glyph would draw everything white.
TEST(PictureSetAssets, EmojiPicturesAreInColour) {
    for (auto set : EmojiSets) {
        int count = PictureCount(set), colourful = 0;
        for (int i = 0; i < count; ++i) {
            auto picture =
                Picture::Load(DataDir() / "picturesets" / std::string(set) / (std::to_string(i) + ".png"));
            ASSERT_TRUE(picture);
            int saturated = 0, visible = 0;
            for (int y = 0; y < picture->Height; ++y)
                for (int x = 0; x < picture->Width; ++x) {
                    const uint8_t* p = picture->At(x, y);
                    if (p[3] < 200) continue;
                    ++visible;
                    if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60) ++saturated;
                }
            if (saturated * 5 > visible) ++colourful;
        }
        EXPECT_GT(colourful, count / 2) << set << " looks grey";
    }
}

TEST(PictureSetAssets, IndexListsEverySetInEnumOrder) {
    auto index = nlohmann::json::parse(ReadBytes(DataDir() / "picturesets" / "index.json"));
    EXPECT_EQ(index.at("PictureSize"), 128);
    const auto& sets = index.at("Sets");
    ASSERT_EQ(sets.size(), AssetNames.size());
    for (size_t i = 0; i < AssetNames.size(); ++i) {
        EXPECT_EQ(sets[i].at("AssetName"), std::string(AssetNames[i]));
        EXPECT_EQ(sets[i].at("Count"), PictureCount(AssetNames[i]));
        std::string colour = sets[i].at("BackgroundColor");
        EXPECT_EQ(colour.size(), 7u);
        EXPECT_EQ(colour[0], '#');
    }
}

} // namespace
