/*
 * Runs the picture set manager against a small authored list and checks which set is drawn, which
 * is current, and how locked sets open. Two pieces of stored state run through the tests: the
 * record of sets with their lock and selection, and the list of set indexes already shown in the
 * present cycle. Drawing adds to the shown list, while asking for sprites also makes a set current
 * and moves the former one to the old place. The manager is used through static calls, so what one
 * call leaves behind shapes the next, and many tests depend on the order of their steps.
 */
#include "game/data/pictures/ChooseImageManager.h"

#include "game/data/pictures/ShownAssetTypesPrefsData.h"

#include "tests/game/data/PictureSetsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Testing {

// Reads the list back from the preferences, not from the manager, so the tests see what was really
// saved.
std::vector<int> PictureSetsFixture::ShownList() {
    auto shown = Vesk::Serialization::JsonPrefs::Read<Vesk::Quillo::ShownAssetTypesPrefsData>();
    return {shown->Types.begin(), shown->Types.end()};
}

// Overwrites the saved list, which lets a test begin in the middle of a cycle.
void PictureSetsFixture::StoreShownList(const std::vector<int>& types) {
    Vesk::Quillo::ShownAssetTypesPrefsData shown;
    shown.Types.assign(types.begin(), types.end());
    Vesk::Serialization::JsonPrefs::Save(shown);
}

} // namespace Testing

namespace {

using namespace Vesk::Quillo;
using Manager = ChooseImageManager;
using Vesk::Serialization::JsonPrefs;

// Set indexes: 0 Communication, 1 Landmarks, 2 Numbers (three unlocked), 3 Hobbies (level 10),
// 4 Candies (2 videos), 5 Fruits (shop), 6 Pixels (VIP), 7 Stars (VIP).
class ChooseImageManagerTest : public Testing::PictureSetsFixture {
protected:
    // The order of this list fixes the indexes the tests use. Communication is given 6 pictures.
    // The entries without a number have 8, as the sprite counts further down show.
    void SetUp() override {
        PictureSetsFixture::SetUp();
        UseSets({
            {AssetName::Communication, AssetType::Default, "", 6},
            {AssetName::Landmarks, AssetType::Default, ""},
            {AssetName::Numbers, AssetType::Default, ""},
            {AssetName::Hobbies, AssetType::Level, "10"},
            {AssetName::Candies, AssetType::Rewarded, "2"},
            {AssetName::Fruits, AssetType::Shop, "zk_iap_imageset03"},
            {AssetName::Pixels, AssetType::VIP, ""},
            {AssetName::Stars, AssetType::VIP, ""},
        });
    }

    // Keeps the order of the list, so comparing names also checks the order in which the manager
    // returned the sets.
    static std::vector<AssetName> Names(const std::vector<Manager::DataPtr>& list) {
        std::vector<AssetName> names;
        for (const auto& d : list)
            names.push_back(d->AssetName);
        return names;
    }
};

TEST_F(ChooseImageManagerTest, AFirstRunSelectsOnlyTheSetsUnlockedFromTheStart) {
    auto all = Manager::GetAll();
    ASSERT_EQ(all.size(), 8u);
    // Index is the authored position. On a first run the present type still equals the authored
    // one; the two part when a set is unlocked.
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->Index, static_cast<int>(i));
        EXPECT_EQ(all[i]->AssetType, all[i]->DefaultAssetType);
    }
    EXPECT_EQ(Names(Manager::GetSelectedDatas()),
              (std::vector{AssetName::Communication, AssetName::Landmarks, AssetName::Numbers}));
    EXPECT_EQ(Names(Manager::GetAllByAssetType(AssetType::VIP)),
              (std::vector{AssetName::Pixels, AssetName::Stars}));
    // Listing and filtering sets counts as neither showing nor choosing one: the shown list stays
    // empty and nothing is current.
    EXPECT_TRUE(ShownList().empty());
    EXPECT_EQ(Manager::CurrentAsset(), nullptr);
    EXPECT_EQ(Manager::GetData(AssetName::Candies)->Amount, "2");
    // Asking for a set that was not authored throws instead of returning null, so callers must
    // know that the name exists.
    EXPECT_THROW(Manager::GetData(AssetName::Balls), std::out_of_range);
}

// Numbers (2) is authored before Communication (0). Sorting by name or by number would swap them,
// so the exact text proves that authored order is kept.
TEST_F(ChooseImageManagerTest, TheRecordIsStoredWithSetNamesAsKeysInAuthoredOrder) {
    UseSets(
        {{AssetName::Numbers, AssetType::Default, ""}, {AssetName::Communication, AssetType::Level, "40"}});
    Manager::GetAll();
    EXPECT_EQ(
        Stored("VeskQuilloChooseImagePrefsData"),
        R"({"Assets":{"Numbers":{"AssetName":2,"AssetType":0,"DefaultAssetType":0,"Amount":"",)"
        R"("Selected":true,"Index":0},"Communication":{"AssetName":0,"AssetType":2,"DefaultAssetType":2,)"
        R"("Amount":"40","Selected":false,"Index":1}}})");
    // The shown list is not written until something is drawn. The next draw can yield just index
    // 0, since Communication is locked, so the stored text is certain whatever the seed.
    EXPECT_EQ(Stored("VeskQuilloShownAssetTypesPrefsData"), std::nullopt);
    Manager::GetRandomImageData(5);
    EXPECT_EQ(Stored("VeskQuilloShownAssetTypesPrefsData"), R"({"Types":[0]})");
}

// Three sets are selected, so three draws must give three different indexes. The insert reports
// false as soon as one repeats.
TEST_F(ChooseImageManagerTest, DrawsGoThroughEverySelectedSetBeforeRepeating) {
    std::set<int> drawn;
    for (int i = 0; i < 3; ++i) {
        auto data = Manager::GetRandomImageData(-1);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->Selected);
        EXPECT_TRUE(drawn.insert(data->Index).second) << "set " << data->Index << " drawn twice";
    }
    EXPECT_EQ(ShownList().size(), 3u);
    // By now the three selected sets are in the list, so the fourth draw starts a new cycle and
    // the list holds that one index.
    auto fourth = Manager::GetRandomImageData(-1);
    EXPECT_EQ(ShownList(), std::vector<int>{fourth->Index});
    EXPECT_EQ(Manager::CurrentAsset(), nullptr) << "a draw alone makes nothing current";
}

TEST_F(ChooseImageManagerTest, TheSameSeedDrawsTheSameSet) {
    for (int seed : {0, 1, 7, 501, -3}) {
        SCOPED_TRACE(seed);
        // The list is emptied before both draws because a draw adds its set to it. Otherwise the
        // second draw would choose among fewer sets and could differ under the same seed.
        StoreShownList({});
        int first = Manager::GetRandomImageData(seed)->Index;
        StoreShownList({});
        EXPECT_EQ(Manager::GetRandomImageData(seed)->Index, first);
    }
    // Only the sets left in the cycle are drawn from.
    StoreShownList({0, 2});
    // With 0 and 2 already shown, index 1 is the one selected set left, so the answer does not
    // depend on the seed.
    EXPECT_EQ(Manager::GetRandomImageData(11)->Index, 1);
}

// With {0, 1, 2} shown, using Landmarks (1) again leaves {0, 1}, so set 2 may be drawn again in
// this cycle. With {0, 2}, set 1 is new and goes to the end, giving {0, 2, 1}.
TEST_F(ChooseImageManagerTest, UsingASetCutsTheShownListAfterItOrAppendsIt) {
    struct Case {
        const char* Name;
        std::vector<int> Before;
        AssetName Used;
        std::vector<int> After;
    };
    const std::vector<Case> cases{
        {"used again cuts after it", {0, 1, 2}, AssetName::Landmarks, {0, 1}},
        {"first of the list", {0, 1, 2}, AssetName::Communication, {0}},
        {"last of the list", {0, 1, 2}, AssetName::Numbers, {0, 1, 2}},
        {"not yet used is appended", {0, 2}, AssetName::Landmarks, {0, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StoreShownList(c.Before);
        // Asking for the sprites of a given set does three things at once: it returns the
        // pictures, updates the shown list and makes the set current.
        auto sprites = Manager::GetSprites(Manager::GetData(c.Used));
        EXPECT_EQ(ShownList(), c.After);
        EXPECT_EQ(Manager::CurrentAsset(), Manager::GetData(c.Used));
        EXPECT_EQ(sprites.size(), c.Used == AssetName::Communication ? 6u : 8u);
    }
}

TEST_F(ChooseImageManagerTest, UpdateAssetKeepsThePreviousSet) {
    auto a = Manager::GetData(AssetName::Communication);
    auto b = Manager::GetData(AssetName::Landmarks);
    Manager::UpdateAsset(a);
    EXPECT_EQ(Manager::CurrentAsset(), a);
    // With nothing current before, the first update makes the same set both current and old, so
    // the old set is not null after it.
    EXPECT_EQ(Manager::OldAsset(), a);
    Manager::UpdateAsset(b);
    EXPECT_EQ(Manager::CurrentAsset(), b);
    EXPECT_EQ(Manager::OldAsset(), a);
    Manager::GetRandomSprites();
    // Whichever set the draw picks, the old one is b, because b was current when the draw was
    // made.
    EXPECT_EQ(Manager::OldAsset(), b);
    EXPECT_TRUE(Manager::CurrentAsset()->Selected);
}

TEST_F(ChooseImageManagerTest, ALevelShowsItsSetWhenSelectedAndADrawnOneOtherwise) {
    struct Case {
        const char* Name;
        int Index;
        // The cases run one after another without a reset, so each must set the current set itself
        // and cannot lean on the one before.
        int Expected; // -1: any selected set
    };
    const std::vector<Case> cases{
        {"selected set", 1, 1},     {"locked set", 3, -1},          {"no set yet", -1, -1},
        {"beyond the sets", 8, -1}, {"another selected set", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Index 3 exists but is locked, -1 and 8 name no set. All three fall back to a draw among
        // the selected sets.
        auto sprites = Manager::GetSprites(c.Index);
        ASSERT_NE(Manager::CurrentAsset(), nullptr);
        EXPECT_TRUE(Manager::CurrentAsset()->Selected);
        // A drawn set is not predictable, so for -1 the checks stop at its being selected and its
        // picture count matching.
        if (c.Expected >= 0) {
            EXPECT_EQ(Manager::CurrentAsset()->Index, c.Expected);
        }
        EXPECT_EQ(sprites.size(), Manager::CurrentAsset()->Index == 0 ? 6u : 8u);
    }
}

TEST_F(ChooseImageManagerTest, IsValidIndexChecksThePicturesOfTheCurrentSet) {
    // No set is current at this point. The call has to choose one before it can judge the index.
    EXPECT_FALSE(Manager::IsValidIndex(-1));
    ASSERT_NE(Manager::CurrentAsset(), nullptr) << "even a refused index fixes a current set";
    Manager::GetSprites(Manager::GetData(AssetName::Communication));
    struct Case {
        int Index;
        bool Valid;
    };
    // Communication has 6 pictures, so 0 to 5 are valid and 6 is the first one refused.
    for (auto [index, valid] :
         std::vector<Case>{{-1, false}, {0, true}, {5, true}, {6, false}, {100, false}}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Manager::IsValidIndex(index), valid);
    }
    Manager::GetSprites(Manager::GetData(AssetName::Landmarks));
    EXPECT_TRUE(Manager::IsValidIndex(7));
    EXPECT_FALSE(Manager::IsValidIndex(8));
    // The check is not a pure read. The set that was old before it is lost, so code that needs the
    // old set must fetch it first.
    EXPECT_EQ(Manager::OldAsset(), Manager::CurrentAsset())
        << "the check makes the current set current again";
}

// The steps share one record and their order counts: Candies must be opened by videos before the
// reward step can find no rewarded set left.
TEST_F(ChooseImageManagerTest, SetsUnlockInFiveWaysAndStaySaved) {
    // By level: not before its level, then once.
    EXPECT_EQ(Manager::UnlockByLevel(9), nullptr);
    // Level 12 is past the 10 that Hobbies asks for, so reaching the exact level is not required.
    // At 13 no locked level set remains and the answer is null.
    auto byLevel = Manager::UnlockByLevel(12);
    ASSERT_NE(byLevel, nullptr);
    EXPECT_EQ(byLevel->AssetName, AssetName::Hobbies);
    EXPECT_EQ(Manager::UnlockByLevel(13), nullptr);

    // By videos: the second one unlocks and leaves 0 due.
    auto candies = Manager::AddRewardedVideo(AssetName::Candies);
    EXPECT_TRUE(candies->IsLocked());
    EXPECT_EQ(candies->Amount, "1");
    // The return value is not needed: the pointer from the first call shows the new state, so both
    // calls work on the same record. The amount goes from "2" to "1" to "0".
    Manager::AddRewardedVideo(AssetName::Candies);
    EXPECT_FALSE(candies->IsLocked());
    EXPECT_TRUE(candies->Selected);
    EXPECT_EQ(candies->Amount, "0");

    // By reward: none left to draw once the only rewarded set is unlocked.
    EXPECT_EQ(Manager::UnlockRandomRewarded(), nullptr);

    // By purchase: only the set of that name, once.
    EXPECT_EQ(Manager::UnlockPurchased(AssetName::Numbers), 0);
    // The result is the number of sets opened. Numbers was open from the start and gives 0, Fruits
    // gives 1, and buying Fruits again gives 0.
    EXPECT_EQ(Manager::UnlockPurchased(AssetName::Fruits), 1);
    EXPECT_EQ(Manager::UnlockPurchased(AssetName::Fruits), 0);

    // By VIP: every VIP set.
    EXPECT_EQ(Names(Manager::UnlockVIP()), (std::vector{AssetName::Pixels, AssetName::Stars}));

    // Unlocking turns the present type into Default, so all eight sets are now found under it.
    auto unlocked = Names(Manager::GetAllByAssetType(AssetType::Default));
    EXPECT_EQ(unlocked.size(), 8u);
    // Read from the preferences, so the unlocks are proved to be saved and not just held in
    // memory.
    auto stored = JsonPrefs::Read<ChooseImagePrefsData>();
    for (const auto& [name, data] : stored->Assets) {
        SCOPED_TRACE(Engine::EnumName(name));
        EXPECT_FALSE(data->IsLocked());
        EXPECT_TRUE(data->Selected);
        // Two truth values must differ, so exactly one holds: sets 0 to 2 were authored as
        // Default, those from 3 on were not. Unlocking must therefore leave the authored type
        // alone.
        EXPECT_NE(data->DefaultAssetType == AssetType::Default, data->Index >= 3);
    }
}

TEST_F(ChooseImageManagerTest, ARewardUnlocksOneOfTheRewardedSets) {
    UseSets({{AssetName::Communication, AssetType::Default, ""},
             {AssetName::Candies, AssetType::Rewarded, "2"},
             {AssetName::Sweets, AssetType::Rewarded, "3"},
             {AssetName::Balls, AssetType::Level, "5"}});
    // Which of the two comes first is open, so the test asks just for a rewarded set, then for a
    // different one, then for none. Balls must stay locked, since a reward does not touch level
    // sets.
    auto first = Manager::UnlockRandomRewarded();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->DefaultAssetType, AssetType::Rewarded);
    EXPECT_FALSE(first->IsLocked());
    auto second = Manager::UnlockRandomRewarded();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(Manager::UnlockRandomRewarded(), nullptr);
    EXPECT_EQ(Manager::GetData(AssetName::Balls)->AssetType, AssetType::Level);
}

// An amount that cannot be counted down must not keep a set locked for good: "x" and "0" both open
// with one video. The "0" stays "0" and does not become negative.
TEST_F(ChooseImageManagerTest, VideosDueThatAreNoNumberUnlockWithTheNextVideo) {
    UseSets({{AssetName::Communication, AssetType::Default, ""},
             {AssetName::Candies, AssetType::Rewarded, "x"},
             {AssetName::Sweets, AssetType::Rewarded, "0"}});
    EXPECT_FALSE(Manager::AddRewardedVideo(AssetName::Candies)->IsLocked());
    EXPECT_FALSE(Manager::AddRewardedVideo(AssetName::Sweets)->IsLocked());
    EXPECT_EQ(Manager::GetData(AssetName::Sweets)->Amount, "0");
}

TEST_F(ChooseImageManagerTest, WithNoSetSelectedTheDrawTakesTheUnlockedSets) {
    Manager::GetAll();
    // The records are changed through the pointers that GetAll hands out, and Save then stores
    // them. This gives a state in which sets are unlocked but none is selected.
    for (const auto& data : Manager::GetAll())
        data->Selected = false;
    Manager::Save();
    auto sprites = Manager::GetRandomSprites();
    ASSERT_NE(Manager::CurrentAsset(), nullptr);
    // With no selected set to draw from, the draw widens to the unlocked ones. A locked set must
    // still not appear.
    EXPECT_FALSE(Manager::CurrentAsset()->IsLocked());
    EXPECT_FALSE(sprites.empty());
}

// An empty list answers with null, an empty list or false rather than an exception. Even picture 0
// is invalid, because there is no set to make current.
TEST_F(ChooseImageManagerTest, WithoutAnySetNothingIsDrawnAndNothingBreaks) {
    UseSets({});
    EXPECT_EQ(Manager::GetRandomImageData(3), nullptr);
    EXPECT_TRUE(Manager::GetSprites(0).empty());
    EXPECT_FALSE(Manager::IsValidIndex(0));
    EXPECT_TRUE(Manager::GetRandomSprites().empty());
}

} // namespace
