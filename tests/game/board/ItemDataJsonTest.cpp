/*
 * Pins the JSON form of item records and the cells that block kinds are built of. The Kinds table
 * holds the expected text of a fresh record for each item kind and drives both the default and the
 * round-trip tests, with Golden building the texts and Fill changing the values. Separate tables
 * cover reads that pick a class or give no record and reads that must fail. Texts are compared
 * exactly, so member order and spelling count as part of the format.
 */
#include "engine/json/Json.h"
#include "game/board/records/BlockData.h"
#include "game/board/records/ItemData.h"
#include "game/board/records/JailItemData.h"
#include "game/board/records/RandomNegativeInt.h"
#include "game/board/records/SlidingEmptyItemData.h"
#include "game/board/records/SlidingItemData.h"
#include "game/board/records/SpriteItemData.h"
#include "game/board/records/WoodenItemData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Json;
using Vesk::Coord;
using namespace Vesk::Quillo;

using Record = std::shared_ptr<ItemData>;

// Serialises through the base pointer, so the members written must come from the record's actual
// class and not from ItemData alone.
std::string Write(const Record& record) {
    return Engine::ToJsonText(record);
}

// Expects the parse to succeed, which also holds for texts that give no record, so a null result
// is not a failure in itself. EXPECT lets the function go on and return what it has; the caller
// must check for null before using it. The parser's message appears in the failure text only when
// the caller passes no error string of its own.
Record Read(const std::string& text, std::string* error = nullptr) {
    Record record;
    std::string ignored;
    EXPECT_TRUE(Engine::FromJsonText(text, record, error ? error : &ignored)) << text << ": " << ignored;
    return record;
}

// The members that follow Type in every record. The trailing comma belongs to the fragment,
// because Golden puts the kind's own members directly after it. The position (-1, -1) is what a
// record holds before it is placed.
constexpr const char* Common = R"("ID":null,"IsEnabled":true,"Position":{"x":-1,"y":-1},)";

struct KindCase {
    // The kind handed to Create. It can differ from the number in Json: Woodenx2 is created as its
    // own kind but written with Type 5.
    ItemType Kind;
    const char* ClassName;
    std::string Json; // the fresh record as written
};

// Golden(2, "Health":1) gives Type 2, then the common members, then Health, with no spaces
// anywhere, as the writer puts them out.
std::string Golden(int type, const std::string& rest) {
    return "{\"Type\":" + std::to_string(type) + "," + Common + rest + "}";
}

// Every kind's fresh record, as the level files and the saved board store it. The wooden x2 and
// x3 records report Wooden (5); ItemType and BlockType numbers differ.
const std::vector<KindCase> Kinds = {
    {ItemType::Default, "DefaultItemData", Golden(1, R"("Health":1,"Asset":null)")},
    {ItemType::HorizontalRocket, "HorizontalRocketItemData", Golden(2, R"("Health":1)")},
    {ItemType::VerticalRocket, "VerticalRocketItemData", Golden(3, R"("Health":1)")},
    {ItemType::Dynamite, "DynamiteItemData", Golden(4, R"("Health":1)")},
    {ItemType::Wooden, "WoodenItemData", Golden(5, R"("Health":1)")},
    {ItemType::Woodenx2, "WoodenItemDatax2", Golden(5, R"("Health":2)")},
    {ItemType::Woodenx3, "WoodenItemDatax3", Golden(5, R"("Health":3)")},
    {ItemType::Frozen, "FrozenItemData", Golden(8, R"("Health":2,"Asset":null)")},
    {ItemType::Stone, "StoneItemData", Golden(9, R"("Health":1)")},
    {ItemType::Jail, "JailItemData", Golden(10, R"("Health":1,"Asset":null,"Locked":true)")},
    {ItemType::Vault, "VaultItemData", Golden(11, R"("Health":1,"Asset":null,"Locked":true)")},
    {ItemType::Rainbow, "RainbowItemData", Golden(12, R"("Health":1)")},
    {ItemType::Wide, "WideItemData", Golden(13, R"("Health":1,"Asset":null)")},
    {ItemType::WideFrozen, "WideFrozenItemData", Golden(14, R"("Health":2,"Asset":null)")},
    {ItemType::WideEmpty, "WideEmptyItemData", Golden(15, R"("Health":1)")},
    {ItemType::Sliding, "SlidingItemData", Golden(16, R"("Health":1,"Asset":null,"IsOn":true)")},
    {ItemType::SlidingFrozen, "SlidingFrozenItemData", Golden(17, R"("Health":2,"Asset":null,"IsOn":true)")},
    {ItemType::SlidingEmpty, "SlidingEmptyItemData", Golden(18, R"("Health":1,"Asset":null,"IsOn":false)")},
    {ItemType::SlidingEmptyFrozen, "SlidingEmptyFrozenItemData",
     Golden(19, R"("Health":2,"Asset":null,"IsOn":false)")},
    {ItemType::VaultFrozen, "VaultFrozenItemData", Golden(20, R"("Health":2,"Asset":null,"Locked":true)")},
    {ItemType::JailFrozen, "JailFrozenItemData", Golden(21, R"("Health":2,"Asset":null,"Locked":true)")},
    {ItemType::Jelly, "JellyItemData", Golden(22, R"("Health":1)")},
};

TEST(ItemDataJson, EveryKindHasACase) {
    // None carries no record class; every other member is listed above once.
    EXPECT_EQ(Kinds.size(), Engine::EnumInfo<ItemType>::Table.size() - 1);
}

TEST(ItemDataJson, FreshRecordsOfEveryKindWriteTheirDefaults) {
    for (const KindCase& c : Kinds) {
        Record record = ItemData::Create(c.Kind);
        ASSERT_NE(record, nullptr) << c.ClassName;
        EXPECT_EQ(record->ClassName(), c.ClassName);
        // An exact comparison of text: a renamed, reordered or added member fails, since stored
        // levels and boards depend on this form.
        EXPECT_EQ(Write(record), c.Json) << c.ClassName;
    }
}

// Changes every member a record of this class has, so that a member lost on the way shows.
void Fill(ItemData& record, int salt) {
    record.ID = "id-" + std::to_string(salt);
    record.IsEnabled = false;
    // Salts run from 1 to 22 here, so neither coordinate is negative and the position always
    // differs from the default (-1, -1). Salt 22, for example, gives (1, 2).
    record.Position = Coord(salt % 7, salt % 5);
    // At least 4 for salts from 1, which is above the 1 to 3 layers that fresh records start with.
    record.Health = 3 + salt;
    if (auto* sprite = dynamic_cast<SpriteItemData*>(&record)) sprite->Asset = ItemAsset(salt);
    // The flags are flipped rather than set to a fixed value because their defaults differ by
    // kind: IsOn starts true for Sliding and false for SlidingEmpty, so a constant would leave one
    // of them unchanged.
    if (auto* door = dynamic_cast<ILockable*>(&record)) door->SetLocked(!door->Locked());
    if (auto* sliding = dynamic_cast<IEmptyItem*>(&record)) sliding->SetIsOn(!sliding->IsOn());
}

TEST(ItemDataJson, EveryKindRoundTripsWithAllItsMembers) {
    int salt = 0;
    for (const KindCase& c : Kinds) {
        Record record = ItemData::Create(c.Kind);
        Fill(*record, ++salt);
        const std::string text = Write(record);
        Record back = Read(text);
        ASSERT_NE(back, nullptr) << text;
        // Writing the record read back covers the members of its class without listing them here.
        // That the members are written in the first place is pinned by the fresh-record test.
        EXPECT_EQ(Write(back), text);
        // The x2 and x3 woods come back as plain wood records that keep their layers in Health.
        const bool wood = c.Kind == ItemType::Woodenx2 || c.Kind == ItemType::Woodenx3;
        EXPECT_EQ(back->ClassName(), wood ? "WoodenItemData" : c.ClassName) << text;
        EXPECT_EQ(back->Health, record->Health);
    }
}

TEST(ItemDataJson, ListsOfBlocksRoundTripWithTheirGaps) {
    // The empty block in the middle stands for a gap. It must come back as an entry of its own, or
    // the blocks after it would move to other indices.
    std::vector<BlockData> row{BlockData::Create(BlockType::DefaultDouble), BlockData{},
                               BlockData::Create(BlockType::WideTriple)};
    const std::string text = Engine::ToJsonText(row);
    std::vector<BlockData> back;
    std::string error;
    ASSERT_TRUE(Engine::FromJsonText(text, back, &error)) << error;
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].size(), 2u);
    EXPECT_TRUE(back[1].empty());
    ASSERT_EQ(back[2].size(), 3u);
    // The middle cell of a wide triple carries the item, and the cells on either side of it are
    // WideEmpty ones.
    EXPECT_EQ(back[2][1]->ClassName(), "WideItemData");
    EXPECT_EQ(Engine::ToJsonText(back), text);
}

struct ReadCase {
    const char* Name;
    const char* Text;
    const char* ClassName; // null: reads as no record
};

class ItemDataRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ItemDataRead, PicksTheClassByType) {
    Record record = Read(GetParam().Text);
    // These texts parse without error and still give no record, which keeps them apart from the
    // failing reads further down.
    if (!GetParam().ClassName) {
        EXPECT_EQ(record, nullptr);
        return;
    }
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ClassName(), GetParam().ClassName);
}

INSTANTIATE_TEST_SUITE_P(
    ItemDataJson, ItemDataRead,
    ::testing::Values(ReadCase{"NoType", R"({"Health":3})", nullptr},
                      ReadCase{"TypeNone", R"({"Type":0,"Health":3})", nullptr},
                      ReadCase{"Null", "null", nullptr},
                      ReadCase{"TypeIsCaseSensitive", R"({"type":1})", nullptr},
                      ReadCase{"WoodenX2NumberReadsItsOwnClass", R"({"Type":6})", "WoodenItemDatax2"},
                      ReadCase{"Jelly", R"({"Type":22})", "JellyItemData"},
                      // 23 is a BlockType (StoneSingle) but no ItemType: see the failure cases.
                      ReadCase{"BlockNumbersAreNotItemNumbers", R"({"Type":9})", "StoneItemData"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.Name); });

TEST(ItemDataJson, WoodWithThreeLayersReadsAsWoodKeepingItsHealth) {
    Record record = Read(R"({"Type":5,"Health":3})");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ClassName(), "WoodenItemData");
    // Health comes from the text, not from the class, whose fresh value is 1. The members absent
    // from the text keep their defaults, as the checks below show.
    EXPECT_EQ(record->Health, 3);
    EXPECT_EQ(record->ID, std::nullopt);
    EXPECT_TRUE(record->IsEnabled);
    EXPECT_EQ(record->Position, Coord::Default);
}

TEST(ItemDataJson, EmptySlidingCellReadsWithoutPicture) {
    Record empty = Read(R"({"Type":18})");
    auto* emptyCell = dynamic_cast<SlidingEmptyItemData*>(empty.get());
    ASSERT_NE(emptyCell, nullptr);
    // The text has no IsOn, so false comes from the class default.
    EXPECT_FALSE(emptyCell->IsOn());
    EXPECT_EQ(emptyCell->Asset, std::nullopt);

    // A sliding item is on by default, so this false can only have come from the text.
    Record off = Read(R"({"Type":16,"IsOn":false})");
    auto* slidingCell = dynamic_cast<SlidingItemData*>(off.get());
    ASSERT_NE(slidingCell, nullptr);
    EXPECT_FALSE(slidingCell->IsOn());
}

struct FailCase {
    const char* Name;
    const char* Text;
    // A part of the expected error rather than the whole of it: the test searches for it inside
    // the message.
    const char* Message;
};

class ItemDataReadFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(ItemDataReadFailure, FailsTheRead) {
    Record record;
    std::string error;
    EXPECT_FALSE(Engine::FromJsonText(GetParam().Text, record, &error));
    EXPECT_NE(error.find(GetParam().Message), std::string::npos) << error;
}

// 4294967297 is 2^32 + 1 and would turn into 1, a valid kind, if it were cut to 32 bits; the read
// must fail instead. In the same way 3000000000 lies above the largest signed 32-bit value,
// 2147483647.
INSTANTIATE_TEST_SUITE_P(
    ItemDataJson, ItemDataReadFailure,
    ::testing::Values(FailCase{"TypeNamingNoKind", R"({"Type":23})", "Type: ItemType not found."},
                      FailCase{"NegativeType", R"({"Type":-1})", "ItemType not found."},
                      FailCase{"TypeBeyond32Bits", R"({"Type":4294967297})", "Type"},
                      FailCase{"TypeAsText", R"({"Type":"1"})", "Type"},
                      FailCase{"PositionOutOf32Bits", R"({"Type":1,"Position":{"x":3000000000,"y":0}})",
                               "Position.x"},
                      FailCase{"HealthAsText", R"({"Type":1,"Health":"1"})", "Health"},
                      FailCase{"RecordThatIsNoObject", R"(5)", "an object"}),
    [](const ::testing::TestParamInfo<FailCase>& info) { return std::string(info.param.Name); });

TEST(ItemDataJson, NotFoundTextIsExact) {
    try {
        // Calls the converter directly to get at the exception, whose problem and path are
        // separate fields. Reading from text joins them into "Type: ItemType not found.", as the
        // failure cases expect.
        ItemDataJsonConverter::ReadJson(Json::parse(R"({"Type":23})"));
        // Reached only when nothing was thrown. FAIL returns from the test and does not throw, so
        // the handler below does not take it for the expected error.
        FAIL() << "read did not fail";
    } catch (const Engine::JsonReadError& error) {
        EXPECT_EQ(error.Problem(), "ItemType not found.");
        EXPECT_EQ(error.Path(), "Type");
    }
}

TEST(ItemDataJson, PictureOfANewRecordIsAnOwnCopyAndEmptySlidingCellsGetNone) {
    ItemAsset asset(4);
    Record tile = ItemData::Create(ItemType::Default);
    static_cast<SpriteItemData&>(*tile).Initialize(asset);
    // Changes the caller's asset after the tile has been given it. A tile that shared it would now
    // show 9 instead of 4.
    asset.SpriteIndex = 9;
    EXPECT_EQ(static_cast<SpriteItemData&>(*tile).Asset, ItemAsset(4));

    Record empty = ItemData::Create(ItemType::SlidingEmpty);
    static_cast<SpriteItemData&>(*empty).Initialize(ItemAsset(4));
    // A fresh record has no asset at all, so a present value with a negative index shows that
    // Initialize ran and refused the picture it was given.
    ASSERT_TRUE(static_cast<SpriteItemData&>(*empty).Asset.has_value());
    EXPECT_LT(static_cast<SpriteItemData&>(*empty).Asset->SpriteIndex, 0);
}

TEST(BlockData, BlockKindsGiveTheirCellsLeftToRight) {
    struct Case {
        BlockType Type;
        std::vector<const char*> Cells;
    };
    // The cells are listed by class name because some differ only in that: WoodenTriplex131 has
    // woods of 1, 3 and 1 layers, and a newly built middle cell keeps the x3 class that it would
    // lose when written and read back.
    const std::vector<Case> cases = {
        {BlockType::None, {}},
        {BlockType::WideTriple, {"WideEmptyItemData", "WideItemData", "WideEmptyItemData"}},
        {BlockType::WoodenTriplex131, {"WoodenItemData", "WoodenItemDatax3", "WoodenItemData"}},
        {BlockType::SlidingFrozenTriple,
         {"SlidingFrozenItemData", "SlidingEmptyFrozenItemData", "SlidingEmptyFrozenItemData"}},
        {BlockType::Jail, {"JailItemData"}},
        {BlockType::Jelly, {"JellyItemData"}},
    };
    for (const Case& c : cases) {
        BlockData block = BlockData::Create(c.Type);
        // Asserted because the loop indexes Cells by the block's own size.
        ASSERT_EQ(block.size(), c.Cells.size()) << Engine::EnumName(c.Type);
        for (size_t i = 0; i < block.size(); ++i)
            EXPECT_EQ(block[i]->ClassName(), c.Cells[i]);
    }
}

TEST(BlockData, EveryBlockKindIsBuiltOfKnownCells) {
    for (const auto& entry : Engine::EnumInfo<BlockType>::Table) {
        BlockData block = BlockData::Create(entry.Value);
        // An entry without Info describes no cells and must build an empty block; the others must
        // give as many records as their Info counts.
        EXPECT_EQ(block.size(), entry.Info ? static_cast<size_t>(entry.Info->Count()) : 0u) << entry.Name;
        for (const auto& record : block)
            EXPECT_NE(record, nullptr) << entry.Name;
    }
}

} // namespace
