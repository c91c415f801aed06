// Every named sprite the game and its screens load is drawn, the pieces of one block join
// without a seam, and nine-slice borders leave a middle to stretch.
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using Testing::DataDir;
using Testing::Picture;
using Testing::ReadBytes;

// The four pictures that make up blocks of any length: Pieces("Stone") gives SingleStone,
// LeftStone, MiddleStone and RightStone. Single stands alone, while the others are laid side by
// side.
std::vector<std::string> Pieces(const std::string& word) {
    return {"Single" + word, "Left" + word, "Middle" + word, "Right" + word};
}

// The sprite names, grouped as tools/art/README.md lists them.
std::vector<std::string> ExpectedSprites() {
    // The index must hold exactly these names, so a sprite added to or dropped from the generator
    // has to be changed here too.
    std::vector<std::string> names;
    auto add = [&](std::vector<std::string> more) { names.insert(names.end(), more.begin(), more.end()); };
    for (const char* word :
         {"Block", "BlockBackground", "BlockShiny", "Freeze", "Sliding", "Wide", "Stone", "Wooden"})
        add(Pieces(word));
    add({"SingleSlidingBackground",
         "SingleWideBackground",
         "WoodenBarrierLeft",
         "WoodenBarrierRight",
         "JailDoor",
         "JailDoorOpen",
         "VaultDoor",
         "VaultDoorOpen",
         "VaultDisabled",
         "Jelly",
         "Shadow1",
         "Shadow2",
         "Shadow3",
         "Shadow4",
         "Selection",
         "WarningLamp",
         "WarningLight",
         "HorizontalRocket",
         "VerticalRocket",
         "RocketHeadLeft",
         "RocketHeadRight",
         "RocketHeadUp",
         "RocketHeadDown",
         "Dynamite",
         "Rainbow",
         "RainbowLine",
         "Collect",
         "Cell",
         "SingleGlow",
         "BoosterGlow",
         "HandGesture",
         "SingleBlockRim"});
    add({"Panel",
         "PanelInner",
         "PanelHeader",
         "PanelDark",
         "BoardFrame",
         "SpeechBubble",
         "SpeechArrow",
         "InputField",
         "ToggleOn",
         "ToggleOff",
         "Checkbox",
         "Checkmark",
         "ProgressBack",
         "ProgressFill",
         "ProgressFillBlue",
         "ProgressFillOrange",
         "ScrollbarBack",
         "ScrollbarHandle",
         "StarGold",
         "StarEmpty",
         "StarSmall",
         "Badge",
         "BadgePlus",
         "BoosterSlot",
         "BoosterBadge",
         "StarBurst",
         "KeyRing",
         "RewardBubble",
         "UnitMark",
         "Glass",
         "Fog",
         "Background"});
    // Two kinds in five colours, each with a pressed twin, make 20 names, from ButtonGreen and
    // ButtonGreenPressed to ButtonRoundGreyPressed.
    for (const char* colour : {"Green", "Blue", "Orange", "Red", "Grey"})
        for (const char* kind : {"Button", "ButtonRound"})
            add({std::string(kind) + colour, std::string(kind) + colour + "Pressed"});
    for (const char* icon :
         {"Settings",     "Pause",   "Play",     "Close",           "Restart",      "Home",
          "Menu",         "SoundOn", "SoundOff", "MusicOn",         "MusicOff",     "Vibration",
          "VibrationOff", "Check",   "Plus",     "ArrowRight",      "ArrowLeft",    "Question",
          "Images",       "Shop",    "Video",    "NoAds",           "Star",         "Coin",
          "Key",          "Lock",    "Chest",    "ChestOpen",       "Crown",        "Gift",
          "Heart",        "Shuffle", "Hammer",   "RemoveSameItems", "ChangeImages", "RemoveTopItems",
          "PictureSet"})
        names.push_back(std::string("Icon") + icon);
    for (const char* particle : {"Dot", "Glow", "Spark", "Star", "Ring", "Smoke", "Confetti", "Square",
                                 "Shard", "Chip", "Pebble", "Drop", "Bolt", "Flame", "Heart"})
        names.push_back(std::string("Particle") + particle);
    return names;
}

// A sprite that cannot be loaded marks the test as failed but does not stop it, so a loop over
// many names reports each missing one. ASSERT macros return without a value and cannot be used in
// a function that returns a Picture. The caller gets a single transparent pixel instead, and must
// check the size before reading at fixed coordinates.
Picture LoadSprite(const std::string& name) {
    auto picture = Picture::Load(DataDir() / "sprites" / (name + ".png"));
    if (!picture) ADD_FAILURE() << "sprite " << name << " is missing or unreadable";
    return picture.value_or(Picture{1, 1, {0, 0, 0, 0}});
}

TEST(SpriteAssets, EveryListedSpriteIsDrawnAndIndexed) {
    // A missing index reads as an empty string, on which parse throws; the test then fails here,
    // before any sprite is looked at.
    auto index = nlohmann::json::parse(ReadBytes(DataDir() / "sprites" / "index.json"));
    EXPECT_EQ(index.at("PixelsPerCell"), 128);
    // Compared as sets, so the order in the index is free, while a name too few or too many on
    // either side fails.
    std::set<std::string> indexed;
    for (const auto& entry : index.at("Sprites"))
        indexed.insert(entry.at("Name").get<std::string>());
    auto expected = ExpectedSprites();
    EXPECT_EQ(indexed, std::set<std::string>(expected.begin(), expected.end()));
    for (const auto& name : expected) {
        Picture picture = LoadSprite(name);
        // VisibleBox ignores alpha up to 24 by default, so a sprite that is faint all over counts
        // as empty too.
        EXPECT_GT(Testing::VisibleBox(picture).Width(), 0) << name << " is empty";
    }
}

TEST(SpriteAssets, NineSliceBordersLeaveAMiddleToStretch) {
    auto index = nlohmann::json::parse(ReadBytes(DataDir() / "sprites" / "index.json"));
    int sliced = 0;
    for (const auto& entry : index.at("Sprites")) {
        // Border is optional; a sprite without one is not sliced and has nothing to check here.
        if (!entry.contains("Border")) continue;
        ++sliced;
        const auto& b = entry.at("Border");
        int w = entry.at("Width"), h = entry.at("Height");
        std::string name = entry.at("Name");
        // Strictly less, so at least one column is left between the borders: with a width of 64,
        // 32 + 32 fails and 31 + 32 passes with one column to stretch.
        EXPECT_LT(b.at("Left").get<int>() + b.at("Right").get<int>(), w) << name;
        EXPECT_LT(b.at("Top").get<int>() + b.at("Bottom").get<int>(), h) << name;
        Picture picture = LoadSprite(name);
        // The borders were measured against the index's Width and Height, which says something
        // about the sprite only if the file really has that size.
        EXPECT_EQ(picture.Width, w) << name;
        EXPECT_EQ(picture.Height, h) << name;
    }
    // Without this count the test would pass on an index that had lost all its borders, since the
    // loop would skip every entry.
    EXPECT_GE(sliced, 10) << "panels, buttons, fields and bars are sliced";
}

// Side by side, one piece's right column and the next piece's left column are the same edge
// of one bar: a block of one to four cells reads as a single rounded bar.
TEST(SpriteAssets, BlockPiecesJoinWithoutSeams) {
    for (const char* word : {"Block", "BlockBackground", "Freeze", "Sliding", "Wide", "Stone", "Wooden"}) {
        Picture left = LoadSprite(std::string("Left") + word),
                middle = LoadSprite(std::string("Middle") + word),
                right = LoadSprite(std::string("Right") + word),
                single = LoadSprite(std::string("Single") + word);
        // Column 127 is the right edge only in a tile 128 wide. A left piece of another width,
        // such as the single pixel LoadSprite gives for a missing file, ends the test before the
        // pixel reads.
        ASSERT_EQ(left.Width, 128) << word;
        int worst = 0;
        for (int y = 0; y < 128; ++y) {
            // Three joins are measured row by row: left to middle, middle to right, and middle to
            // middle, which a block of four cells needs (left, middle, middle, right). The worst
            // difference in alpha over all rows counts, so one bad row is enough to fail.
            worst = std::max(worst, std::abs(left.Alpha(127, y) - middle.Alpha(0, y)));
            worst = std::max(worst, std::abs(middle.Alpha(127, y) - right.Alpha(0, y)));
            worst = std::max(worst, std::abs(middle.Alpha(127, y) - middle.Alpha(0, y)));
        }
        EXPECT_LE(worst, 40) << word << " pieces do not line up";
        // Open sides run to the cell's edge; the ends of a block are rounded off inside it.
        auto column = [](const Picture& p, int x) {
            // The strongest alpha in a column. Above 200 means at least one pixel there is nearly
            // opaque; below 60 means the whole column is faint. The join check needs this beside
            // it, because two empty edges would differ by 0 and pass.
            int most = 0;
            for (int y = 0; y < p.Height; ++y)
                most = std::max<int>(most, p.Alpha(x, y));
            return most;
        };
        EXPECT_GT(column(left, 127), 200) << word;
        EXPECT_GT(column(right, 0), 200) << word;
        EXPECT_LT(column(single, 0), 60) << word;
        EXPECT_LT(column(single, 127), 60) << word;
        // Close to the top left corner but not on the very edge, so a square corner with a thin
        // clear margin of one or two pixels is still caught.
        EXPECT_LT(left.Alpha(2, 2), 20) << word << ": its corner is not rounded";
    }
}

TEST(SpriteAssets, ShadowsGrowWithTheBlock) {
    for (int n = 1; n <= 4; ++n) {
        // Shadow n spans n cells: Shadow3 must be 384 wide and is sampled at x = 192, its middle.
        // The alpha there must lie from 41 to 229, visible but not solid.
        Picture shadow = LoadSprite("Shadow" + std::to_string(n));
        EXPECT_EQ(shadow.Width, 128 * n);
        EXPECT_EQ(shadow.Height, 128);
        EXPECT_LT(shadow.Alpha(64 * n, 64), 230) << "a shadow stays see-through";
        EXPECT_GT(shadow.Alpha(64 * n, 64), 40);
    }
}

// Overlays that go over a picture must let it show through.
TEST(SpriteAssets, IceAndSelectionAreTranslucent) {
    for (const char* name : {"SingleFreeze", "MiddleFreeze", "Selection", "Glass"}) {
        Picture picture = LoadSprite(name);
        // Only the centre pixel is judged. Its alpha must lie from 11 to 199, so an overlay that
        // is just an outline with a clear middle fails as well as an opaque one.
        int x = picture.Width / 2, y = picture.Height / 2;
        EXPECT_GT(picture.Alpha(x, y), 10) << name;
        EXPECT_LT(picture.Alpha(x, y), 200) << name;
    }
}

} // namespace
