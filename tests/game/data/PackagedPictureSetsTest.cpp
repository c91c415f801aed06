/*
 * Checks the picture sets shipped in the data folder rather than sets made up by a test. The
 * loaded AssetData is compared with the AssetName enum, with the index written by the picture
 * generator, and with what each way of unlocking needs. A failure here therefore usually calls for
 * a change in the data, the enum or the generated pictures together.
 */
#include "game/data/pictures/AssetData.h"
#include "game/data/pictures/AssetDataManager.h"

#include "engine/core/HtmlColor.h"
#include "engine/core/Log.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>

namespace {

using namespace Vesk::Quillo;

class PackagedPictureSetsTest : public Testing::WorldFixture {
protected:
    // Built with the fixture, before the test body runs, so messages logged while the body loads
    // the data are captured.
    Testing::LogCapture _log;
};

// The generator's list of what it drew: picturesets/index.json.
Engine::Json GeneratedIndex() {
    // A path that is not found, an unreadable file and invalid JSON all end in an empty Json,
    // which the caller detects by the absence of "Sets".
    auto path = Engine::DataPath::Combine("picturesets/index.json");
    auto text = path ? Engine::Files::TryReadAllText(*path) : std::nullopt;
    auto json = text ? Engine::JsonParse(*text) : std::nullopt;
    return json ? *json : Engine::Json();
}

bool IsWholeNumber(const std::string& text, int& value) {
    // Parsing must use up the whole text: "12a" stops at the "a" and is refused, as are an empty
    // text and a number too large for int. "-3" passes, so callers check the sign themselves.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

TEST_F(PackagedPictureSetsTest, EverySetIsAuthoredOnceInItsOwnPlaceWithoutComplaint) {
    const AssetData& data = AssetDataManager::Data();
    const auto& members = Engine::EnumInfo<AssetName>::Table;
    // One member of the enum has no set, hence the minus one.
    ASSERT_EQ(data.Assets.size(), members.size() - 1);
    for (size_t i = 0; i < data.Assets.size(); ++i) {
        SCOPED_TRACE(i);
        // A set's position must equal its enum value, so inserting a set in the middle of the data
        // without the enum, or the reverse, fails from that point on.
        EXPECT_EQ(Engine::ToUnderlying(data.Assets[i].AssetName), static_cast<int>(i));
        EXPECT_EQ(data.GetIndex(data.Assets[i].AssetName), static_cast<int>(i));
    }
    EXPECT_TRUE(_log.Lines(Engine::LogLevel::Warning).empty());
    EXPECT_TRUE(_log.Lines(Engine::LogLevel::Error).empty());
}

TEST_F(PackagedPictureSetsTest, EverySetHasEveryPictureTheGeneratorDrew) {
    Engine::Json index = GeneratedIndex();
    ASSERT_TRUE(index.contains("Sets")) << "picturesets/index.json is missing from the data folder";
    const AssetData& data = AssetDataManager::Data();
    // Stops the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(index["Sets"].size(), data.Assets.size());
    for (size_t i = 0; i < data.Assets.size(); ++i) {
        const Asset& asset = data.Assets[i];
        const Engine::Json& drawn = index["Sets"][i];
        SCOPED_TRACE(Engine::EnumName(asset.AssetName));
        EXPECT_EQ(drawn["AssetName"].get<std::string>(), Engine::EnumName(asset.AssetName));
        ASSERT_EQ(asset.SpriteCount(), drawn["Count"].get<size_t>());
        const auto& sprites = asset.Sprites();
        for (size_t s = 0; s < sprites.size(); ++s) {
            // Has to stop the test, as the next line reads the sprite's size.
            ASSERT_NE(sprites[s], nullptr) << asset.SpritePaths[s];
            EXPECT_GT(sprites[s]->Size().x, 0.f);
        }
        Engine::Color tint;
        // The index holds the colour as text, so it is parsed first and then compared as a colour.
        ASSERT_TRUE(Engine::HtmlColor::TryParse(drawn["BackgroundColor"].get<std::string>(), tint));
        EXPECT_EQ(asset.BackgroundColor, tint);
        EXPECT_EQ(asset.GetShownSprites().size(), asset.IndexesOfImagesShown.size());
        EXPECT_FALSE(asset.IndexesOfImagesShown.empty());
        // Sprites are shared: asking again gives the same pictures.
        EXPECT_EQ(AssetDataManager::GetSprites(asset.AssetName), sprites);
    }
}

TEST_F(PackagedPictureSetsTest, EachWayOfUnlockingHasWhatItNeeds) {
    std::set<std::string> products;
    int unlockedFromTheStart = 0;
    for (const Asset& asset : AssetDataManager::Data().Assets) {
        SCOPED_TRACE(Engine::EnumName(asset.AssetName));
        // Starts at 0 for each set, so a text with no number in it also fails the check for a
        // positive amount.
        int amount = 0;
        switch (asset.AssetType) {
        case AssetType::Default:
            ++unlockedFromTheStart;
            break;
        case AssetType::Level:
            EXPECT_TRUE(IsWholeNumber(asset.Amount, amount));
            EXPECT_GT(amount, 0);
            break;
        case AssetType::Rewarded:
            EXPECT_TRUE(IsWholeNumber(asset.Amount, amount));
            EXPECT_GT(amount, 0);
            break;
        case AssetType::Shop:
            // For shop sets Amount is a product ID, not a number. The IDs are compared as a whole
            // after the loop, so one too many fails just like one too few.
            products.insert(asset.Amount);
            break;
        case AssetType::VIP:
            break;
        }
    }
    // The store sells three sets; the chooser keeps at least five selected.
    EXPECT_EQ(products,
              (std::set<std::string>{"zk_iap_imageset01", "zk_iap_imageset02", "zk_iap_imageset03"}));
    // The comparison above ignores which set carries which ID; these lines tie each product to its
    // set.
    EXPECT_EQ(AssetDataManager::GetAsset(AssetName::Numbers)->Amount, "zk_iap_imageset01");
    EXPECT_EQ(AssetDataManager::GetAsset(AssetName::Letters)->Amount, "zk_iap_imageset02");
    EXPECT_EQ(AssetDataManager::GetAsset(AssetName::Fruits)->Amount, "zk_iap_imageset03");
    // More than five means at least six, so a new player can deselect one set and still keep five.
    EXPECT_GT(unlockedFromTheStart, 5);
}

} // namespace
