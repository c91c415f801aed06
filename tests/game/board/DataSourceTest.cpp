/*
 * Checks how a DataSource turns an item type into a record, and how much of the random sequence
 * that costs. The cost is measured with two generators of the same seed: one is handed to
 * GetItemData, the other is advanced a known number of draws by DrawAfter, and their next values
 * must agree. A draw too many or too few would shift whatever is drawn next.
 */
#include "game/board/planner/DataSource.h"

#include "game/board/records/SpriteItemData.h"

#include <gtest/gtest.h>

namespace {

using Vesk::Quillo::DataSource;
using Vesk::Quillo::ItemAsset;
using Vesk::Quillo::ItemType;
using Vesk::Quillo::SeededRandom;
using Vesk::Quillo::SpriteItemData;

// The generator's value after `spent` draws over a range of `range`.
int32_t DrawAfter(int32_t seed, int32_t spent, int32_t range) {
    SeededRandom random(seed);
    for (int32_t i = 0; i < spent; ++i)
        random.Next(0, range);
    return random.Next(0, 1000);
}

struct DrawCase {
    const char* Name;
    ItemType Type;
    bool Draws;
};

TEST(DataSource, OnlyPictureRecordsSpendADraw) {
    const DrawCase cases[] = {
        {"Default", ItemType::Default, true},
        {"EmptySlidingCellStillDraws", ItemType::SlidingEmpty, true},
        {"Stone", ItemType::Stone, false},
    };
    DataSource source;
    source.Assets = {ItemAsset(4), ItemAsset(7), ItemAsset(1)};
    for (const DrawCase& c : cases) {
        SeededRandom generator(77);
        source.GetItemData(c.Type, &generator);
        // The pool holds three assets, so the matching draw runs over a range of 3. Stone must
        // leave the generator exactly as it was.
        EXPECT_EQ(generator.Next(0, 1000), DrawAfter(77, c.Draws ? 1 : 0, 3)) << c.Name;
    }
}

TEST(DataSource, PictureComesFromThePool) {
    DataSource source;
    source.Assets = {ItemAsset(4), ItemAsset(7), ItemAsset(1)};
    for (int32_t seed = 0; seed < 30; ++seed) {
        SeededRandom generator(seed);
        auto record =
            std::dynamic_pointer_cast<SpriteItemData>(source.GetItemData(ItemType::Frozen, &generator));
        ASSERT_TRUE(record && record->Asset);
        const int32_t index = record->Asset->SpriteIndex;
        EXPECT_TRUE(index == 4 || index == 7 || index == 1) << index;
    }
}

TEST(DataSource, EmptyPoolGivesNoPictureButKeepsTheSequence) {
    DataSource empty;
    SeededRandom generator(5);
    auto record = std::dynamic_pointer_cast<SpriteItemData>(empty.GetItemData(ItemType::Default, &generator));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->Asset);
    // Even with nothing to pick from, one draw is spent, here over the empty range 0 to 0.
    EXPECT_EQ(generator.Next(0, 1000), DrawAfter(5, 1, 0));
}

TEST(DataSource, NoneIsNoRecord) {
    DataSource source;
    SeededRandom generator(1);
    EXPECT_FALSE(source.GetItemData(ItemType::None, &generator));
}

} // namespace
