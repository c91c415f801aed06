/*
 * Checks how the stored choose-image record is reconciled with the picture sets the game currently
 * has. The fixture installs three authored sets, each test puts record text under the key or
 * starts with none, and a single JsonPrefs read does the merging and the saving. Results are then
 * looked at in the returned record, in the stored text, in the write count or in the warnings
 * logged.
 */
#include "game/data/pictures/ChooseImageManager.h"

#include "tests/game/data/PictureSetsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vesk::Quillo;
using Vesk::Serialization::JsonPrefs;

constexpr const char* Key = "VeskQuilloChooseImagePrefsData";

class PictureSetRecordMergeTest : public Testing::PictureSetsFixture {
protected:
    // The base SetUp comes first because it prepares the store and the world. The order of the
    // list matters: tests expect Index to be the place in it, so Candies gets 2.
    void SetUp() override {
        PictureSetsFixture::SetUp();
        // An update added Numbers (a shop set) between the two sets the player already had and
        // dropped Letters.
        UseSets({{AssetName::Communication, AssetType::Default, ""},
                 {AssetName::Numbers, AssetType::Shop, "zk_iap_imageset01"},
                 {AssetName::Candies, AssetType::Rewarded, "3"}});
    }
};

TEST_F(PictureSetRecordMergeTest, AnUpdateAddsNewSetsDropsOldOnesAndKeepsThePlayersStates) {
    // The stored order differs from the authored one on purpose. Candies moves from Index 1 to 2
    // and keeps its Amount "1" instead of the authored "3", while Numbers starts from its authored
    // values. Letters was the selected set, and the expected text selects no other in its place.
    Store(
        Key,
        R"({"Assets":{)"
        R"("Candies":{"AssetName":11,"AssetType":3,"DefaultAssetType":3,"Amount":"1","Selected":false,"Index":1},)"
        R"("Communication":{"AssetName":0,"AssetType":0,"DefaultAssetType":0,"Amount":"","Selected":false,"Index":0},)"
        R"("Letters":{"AssetName":12,"AssetType":0,"DefaultAssetType":4,"Amount":"","Selected":true,"Index":2}}})");
    // The read itself writes the merged record back, so the stored text can be compared right
    // after it with no save call.
    auto record = JsonPrefs::Read<ChooseImagePrefsData>();
    EXPECT_EQ(
        Stored(Key),
        R"({"Assets":{)"
        R"("Communication":{"AssetName":0,"AssetType":0,"DefaultAssetType":0,"Amount":"","Selected":false,"Index":0},)"
        R"("Numbers":{"AssetName":2,"AssetType":4,"DefaultAssetType":4,"Amount":"zk_iap_imageset01","Selected":false,"Index":1},)"
        R"("Candies":{"AssetName":11,"AssetType":3,"DefaultAssetType":3,"Amount":"1","Selected":false,"Index":2}}})");
    EXPECT_EQ(record->Assets.Size(), 3u);
}

TEST_F(PictureSetRecordMergeTest, TheRecordIsSavedAgainOnEveryRead) {
    JsonPrefs::Read<ChooseImagePrefsData>();
    // The baseline is taken after the first read, which creates the record. The two further reads
    // change nothing in it, yet each must add one write.
    int writes = Storage().Writes[Key];
    JsonPrefs::Read<ChooseImagePrefsData>();
    JsonPrefs::Read<ChooseImagePrefsData>();
    EXPECT_EQ(Storage().Writes[Key], writes + 2);
}

TEST_F(PictureSetRecordMergeTest, BadStoredStatesCostOnlyThemselves) {
    struct Case {
        const char* Name;
        const char* Stored;
        bool CandiesKept; // the stored Candies state (1 video due) survives
        size_t Warnings;  // about picture sets (the store's own notes on dropped keys aside)
    };
    // A missing or null Assets gives fresh states without a warning. In the other cases one entry
    // is bad and costs one warning, and the Candies amount beside it, or in the same state,
    // survives.
    const std::vector<Case> cases{
        {"no Assets", R"({})", false, 0},
        {"null Assets", R"({"Assets":null})", false, 0},
        {"unknown set name",
         R"({"Assets":{"Dinosaurs":{"Selected":true},"Candies":{"AssetName":11,"AssetType":3,"DefaultAssetType":3,"Amount":"1"}}})",
         true, 1},
        {"null state",
         R"({"Assets":{"Communication":null,"Candies":{"AssetType":3,"DefaultAssetType":3,"Amount":"1"}}})",
         true, 1},
        {"unreadable state",
         R"({"Assets":{"Communication":{"Selected":"yes"},"Candies":{"AssetType":3,"DefaultAssetType":3,"Amount":"1"}}})",
         true, 1},
        {"unknown type", R"({"Assets":{"Candies":{"AssetType":9,"DefaultAssetType":3,"Amount":"1"}}})", true,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Store(Key, c.Stored);
        // Cleared for each case so that warnings of an earlier one are not counted again.
        _log.Clear();
        auto record = JsonPrefs::Read<ChooseImagePrefsData>();
        // Stops the test here if a set is missing, because the lines below dereference what Find
        // returns.
        ASSERT_EQ(record->Assets.Size(), 3u);
        auto candies = record->Assets.Find(AssetName::Candies);
        EXPECT_EQ(candies->Amount, c.CandiesKept ? "1" : "3");
        // For the unknown type 9 this means that the type falls back to Rewarded while the Amount
        // of the same state is kept.
        EXPECT_EQ(candies->AssetType, AssetType::Rewarded);
        EXPECT_EQ(candies->AssetName, AssetName::Candies);
        // None of the stored texts has an Index, so 2 can come from the authored list alone.
        EXPECT_EQ(candies->Index, 2) << "the index follows the authored place";
        // No case holds a usable Communication state: it is absent, null or unreadable. The fresh
        // state therefore applies, and in it the first set is selected.
        EXPECT_TRUE(record->Assets.Find(AssetName::Communication)->Selected);
        size_t warnings = 0;
        for (const auto& line : _log.Lines(Engine::LogLevel::Warning))
            if (line.find("Picture") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, c.Warnings);
    }
}

} // namespace
