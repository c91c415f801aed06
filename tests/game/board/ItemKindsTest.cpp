// Every item kind against the kind table: its template, class, contracts and record round trip;
// and the picture identity of the kinds that have one.
#include "engine/core/Templates.h"
#include "engine/input/BoxCollider2D.h"
#include "framework/EnumExtension.h"
#include "game/board/container/CreatorItem.h"
#include "game/board/container/ItemFactory.h"
#include "game/board/container/ItemTemplates.h"
#include "game/board/items/DraggableItem.h"
#include "game/board/items/IHammerItem.h"
#include "game/board/items/IItemDownDuration.h"
#include "game/board/items/IItemDropDuration.h"
#include "game/board/items/IItemMatchDuration.h"
#include "game/board/items/IItemUpDuration.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/kinds/BaseJailItem.h"
#include "game/board/kinds/DefaultItem.h"
#include "game/board/kinds/IDefaultShuffleItem.h"
#include "game/board/kinds/IJailShuffleItem.h"
#include "game/board/kinds/ISlidingFrozenShuffleItem.h"
#include "game/board/kinds/ISlidingShuffleItem.h"
#include "game/board/kinds/IVaultShuffleItem.h"
#include "game/board/kinds/IWideShuffleItem.h"
#include "game/board/kinds/JailItem.h"
#include "game/board/kinds/JellyItem.h"
#include "game/board/records/IEmptyItem.h"
#include "game/board/records/ILockable.h"
#include "game/board/records/SpriteItemData.h"
#include "game/board/boosteritems/IMatchBooster.h"
#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace BoardTesting;

// Builds every item kind from the kind table and checks that its record and live object agree with
// the table entry. Most tests repeat two steps: ItemData::Create gives a record for a kind, and
// ItemFactory::Create turns that record into an item component on a game object.
// ItemFactory::GetData goes the other way, but works only once the object also carries a
// CreatorItem. MarkersOf folds the interfaces an item implements into one flag value, so it can be
// compared with the table in a single step. The later tests build chosen kinds by hand to check
// picture keys, stored waits and the door of a disabled tile.
class ItemKindsTest : public BoardFixture {};

// Asks the live object itself through dynamic_cast, so the result depends on the classes it really
// derives from and not on the table it is compared with. A marker that kinds carry in the table
// but that has no line here makes the flag comparison fail for those kinds.
ItemMarker MarkersOf(const Item& item) {
    ItemMarker m = ItemMarker::None;
    auto has = [&](bool yes, ItemMarker marker) {
        if (yes) m = m | marker;
    };
    has(dynamic_cast<const ISpriteItem*>(&item), ItemMarker::Sprite);
    has(dynamic_cast<const IEmptyItem*>(&item), ItemMarker::Empty);
    has(dynamic_cast<const ILockable*>(&item), ItemMarker::Lockable);
    has(dynamic_cast<const IHammerItem*>(&item), ItemMarker::Hammer);
    has(dynamic_cast<const IMatchBooster*>(&item), ItemMarker::MatchBooster);
    has(dynamic_cast<const IDefaultShuffleItem*>(&item), ItemMarker::DefaultShuffle);
    has(dynamic_cast<const IJailShuffleItem*>(&item), ItemMarker::JailShuffle);
    has(dynamic_cast<const IVaultShuffleItem*>(&item), ItemMarker::VaultShuffle);
    has(dynamic_cast<const IWideShuffleItem*>(&item), ItemMarker::WideShuffle);
    has(dynamic_cast<const ISlidingShuffleItem*>(&item), ItemMarker::SlidingShuffle);
    has(dynamic_cast<const ISlidingFrozenShuffleItem*>(&item), ItemMarker::SlidingFrozenShuffle);
    has(dynamic_cast<const IItemMatchDuration*>(&item), ItemMarker::MatchDuration);
    has(dynamic_cast<const IItemDownDuration*>(&item), ItemMarker::DownDuration);
    has(dynamic_cast<const IItemUpDuration*>(&item), ItemMarker::UpDuration);
    has(dynamic_cast<const IItemDropDuration*>(&item), ItemMarker::DropDuration);
    return m;
}

// The shuffle families as one mask. The table test uses it to predict whether an item is an
// IShuffleItem at all, so a new family has to be added here too, or a kind with only that family
// would be expected not to shuffle.
constexpr ItemMarker Families = ItemMarker::DefaultShuffle | ItemMarker::JailShuffle |
                                ItemMarker::VaultShuffle | ItemMarker::WideShuffle |
                                ItemMarker::SlidingShuffle | ItemMarker::SlidingFrozenShuffle;

TEST_F(ItemKindsTest, EveryKindIsMadeFromItsTemplateAsTheTableSays) {
    for (const auto& entry : Engine::EnumInfo<ItemType>::Table) {
        // Members without an attribute describe no item, and the dereference below needs one.
        if (!entry.Info) continue;
        const ItemAttribute& kind = *entry.Info;
        SCOPED_TRACE(std::string(entry.Name));
        std::shared_ptr<ItemData> record = ItemData::Create(entry.Value);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->ClassName(), kind.DataType);
        EXPECT_EQ(record->Health, kind.Defaults.Health);
        auto* door = dynamic_cast<ILockable*>(record.get());
        // Compares two things at once: whether the record has a door, and how that door starts. A
        // record without ILockable gives nullopt, so a table entry that sets Locked to false for
        // such a kind still fails, because nullopt differs from false.
        EXPECT_EQ(door ? std::optional<bool>(door->Locked()) : std::nullopt, kind.Defaults.Locked);
        auto* cell = dynamic_cast<IEmptyItem*>(record.get());
        // The same scheme for the switch of a cell: nullopt means that the record has none, while
        // true and false are its starting state.
        EXPECT_EQ(cell ? std::optional<bool>(cell->IsOn()) : std::nullopt, kind.Defaults.IsOn);

        Item* item = ItemFactory::Create(*record);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ClassName(), kind.ItemType);
        EXPECT_EQ(item->GetGameObject().Name(), kind.ItemType); // the template's own name
        EXPECT_TRUE(Engine::Templates::Has(std::string(kind.ItemType)));
        EXPECT_NE(item->GetComponent<Engine::BoxCollider2D>(), nullptr);
        EXPECT_NE(item->GetComponent<DraggableItem>(), nullptr);
        // The cast to a reference throws std::bad_cast on a mismatch, so this line also requires
        // every kind in the table to be IDamageable.
        EXPECT_EQ(dynamic_cast<IDamageable&>(*item).Health(), kind.Defaults.Health);
        const ItemMarker markers = MarkersOf(*item);
        // AsSpriteItem has to give the same pointer as the cast, including null for items without
        // a picture. The const overload is checked separately on the next line.
        EXPECT_EQ(item->AsSpriteItem(), dynamic_cast<ISpriteItem*>(item));
        EXPECT_EQ(std::as_const(*item).AsSpriteItem(), dynamic_cast<const ISpriteItem*>(item));
        // Exact equality, so an interface the table does not mention fails just as a missing one
        // does.
        EXPECT_EQ(static_cast<uint32_t>(markers), static_cast<uint32_t>(kind.Markers));
        EXPECT_EQ(dynamic_cast<IShuffleItem*>(item) != nullptr, HasMarker(kind.Markers, Families));
    }
}

// The reverse of the test above, which goes from kinds to templates. A template whose class no
// kind names would come back as None here.
TEST_F(ItemKindsTest, EveryTemplateIsAKindsClass) {
    for (std::string_view name : ItemTemplates::Names())
        EXPECT_NE(ItemFactory::GetItemType(name), ItemType::None) << name;
}

// Kinds may share a class, so going from a class name back to a kind can lose information:
// SlidingItem gives Sliding even when the item was made as SlidingEmpty. A name that belongs to no
// kind, such as Creator, gives None.
TEST_F(ItemKindsTest, AKindIsFoundFromItsClassByTheFirstMemberNamingIt) {
    EXPECT_EQ(ItemFactory::GetItemType("WoodenItem"), ItemType::Wooden);
    EXPECT_EQ(ItemFactory::GetItemType("SlidingItem"), ItemType::Sliding);
    EXPECT_EQ(ItemFactory::GetItemType("SlidingFrozenItem"), ItemType::SlidingFrozen);
    EXPECT_EQ(ItemFactory::GetItemType("JellyItem"), ItemType::Jelly);
    EXPECT_EQ(ItemFactory::GetItemType("Creator"), ItemType::None);
}

// Items made from a filled record give it back, under the kind their class maps to first.
TEST_F(ItemKindsTest, LiveItemsGiveBackTheirRecords) {
    int salt = 0;
    for (const auto& entry : Engine::EnumInfo<ItemType>::Table) {
        if (!entry.Info) continue;
        SCOPED_TRACE(std::string(entry.Name));
        std::shared_ptr<ItemData> record = ItemData::Create(entry.Value);
        ++salt;
        record->ID = "tile-" + std::to_string(salt);
        // Cycles through 2, 3, 1 for salt 1, 2, 3, so health is never 0 and for many kinds differs
        // from the default. A round trip that lost it would then show.
        record->Health = 1 + salt % 3;
        if (auto* sprite = dynamic_cast<SpriteItemData*>(record.get())) sprite->Asset = ItemAsset(salt % 30);
        // Kinds that start locked are opened, so a door state lost on the way would come back as
        // the default and be noticed.
        if (auto* door = dynamic_cast<ILockable*>(record.get())) door->SetLocked(false);
        Item* item = ItemFactory::Create(*record);
        EXPECT_THROW(ItemFactory::GetData(*item), ItemFactoryError); // placed by no board
        // The board position of a live item is kept on its CreatorItem, which is why GetData needs
        // that component.
        item->GetGameObject().AddComponent<CreatorItem>()->Coord = Coord(2, 5);

        std::shared_ptr<ItemData> back = ItemFactory::GetData(*item);
        // Set only after the item was made, so the same position in the returned record can have
        // come only from the CreatorItem.
        record->Position = Coord(2, 5);
        const ItemType expected = ItemFactory::GetItemType(item->ClassName());
        EXPECT_EQ(back->ClassName(),
                  Vesk::EnumExtension::GetCustomAttribute<ItemAttribute>(expected)->DataType);
        // The kind may differ (SlidingEmpty, the x2 and x3 woods); every member must not.
        Engine::Json want = Engine::ToJson(record);
        Engine::Json got = Engine::ToJson(back);
        // The kind is checked against the returned record itself before it is taken out of both
        // sides of the comparison.
        EXPECT_EQ(got["Type"], static_cast<int>(back->Type()));
        want.erase("Type");
        got.erase("Type");
        EXPECT_EQ(got, want);
    }
}

TEST_F(ItemKindsTest, EmptySlidingCellComesBackAsASlidingRecordSwitchedOff) {
    Item* item = ItemFactory::Create(*ItemData::Create(ItemType::SlidingEmpty));
    // The position is not checked here, but GetData would throw without this component.
    item->GetGameObject().AddComponent<CreatorItem>();
    std::shared_ptr<ItemData> back = ItemFactory::GetData(*item);
    EXPECT_EQ(back->ClassName(), "SlidingItemData");
    EXPECT_EQ(back->Type(), ItemType::Sliding);
    // The switch is what still tells an empty cell from a filled one once the kind has become
    // plain Sliding.
    EXPECT_FALSE(dynamic_cast<IEmptyItem&>(*back).IsOn());
}

TEST_F(ItemKindsTest, PicturesMatchByIndexAndFreshPicturesMatchNothing) {
    // Leaving out the picture keeps the asset the record was created with, and leaving out the
    // lock keeps the kind's own starting state. A picture may be given only for kinds whose record
    // is a SpriteItemData, because static_cast does not check; a lock given for a kind without a
    // door throws.
    auto make = [](ItemType kind, std::optional<int32_t> picture, std::optional<bool> locked = std::nullopt) {
        std::shared_ptr<ItemData> record = ItemData::Create(kind);
        if (picture) static_cast<SpriteItemData&>(*record).Asset = ItemAsset(*picture);
        if (locked) dynamic_cast<ILockable&>(*record).SetLocked(*locked);
        return dynamic_cast<ISpriteItem*>(ItemFactory::Create(*record));
    };
    ISpriteItem* red = make(ItemType::Default, 3);
    ISpriteItem* redToo = make(ItemType::Frozen, 3);
    ISpriteItem* blue = make(ItemType::Default, 4);
    ISpriteItem* fresh = make(ItemType::Default, std::nullopt);
    ISpriteItem* freshToo = make(ItemType::Default, std::nullopt);
    auto item = [](ISpriteItem* s) { return dynamic_cast<Item*>(s); };

    EXPECT_EQ(red->MatchKey(), 3);
    EXPECT_TRUE(red->IsSame(item(redToo)));
    EXPECT_FALSE(red->IsSame(item(blue)));
    // An asset that was never set has its own negative index, so two such tiles differ from each
    // other and from every real picture.
    EXPECT_LT(fresh->MatchKey(), 0);
    EXPECT_FALSE(fresh->IsSame(item(freshToo)));

    // Made without a lock argument, so the jail starts closed. It holds picture 3 like the red
    // tile, but its key stays negative until the door is open.
    ISpriteItem* closedJail = make(ItemType::Jail, 3);
    EXPECT_LT(closedJail->MatchKey(), 0);
    EXPECT_NE(closedJail->MatchKey(), closedJail->MatchKey()); // a new key at every read
    EXPECT_FALSE(closedJail->IsSame(item(red)));
    EXPECT_FALSE(red->IsSame(item(closedJail)));
    ISpriteItem* openJail = make(ItemType::Jail, 3, false);
    EXPECT_EQ(openJail->MatchKey(), 3);
    EXPECT_TRUE(red->IsSame(item(openJail)));

    ISpriteItem* emptySlide = make(ItemType::SlidingEmpty, 3);
    EXPECT_LT(emptySlide->MatchKey(), 0);
    EXPECT_FALSE(emptySlide->IsSame(item(red)));

    ISpriteItem* rainbow =
        dynamic_cast<ISpriteItem*>(ItemFactory::Create(*ItemData::Create(ItemType::Rainbow)));
    // Blue has key 4, yet the rainbow accepts it, while the rainbow refuses itself although the
    // key is 999 on both sides. IsSame is therefore more than a comparison of two keys.
    EXPECT_EQ(rainbow->MatchKey(), 999);
    EXPECT_TRUE(rainbow->IsSame(item(blue)));
    EXPECT_FALSE(rainbow->IsSame(item(rainbow)));
}

TEST_F(ItemKindsTest, StoredWaitsAreHandedOutOnce) {
    // The local subclasses write the waits straight into inherited members, so no door or jelly
    // animation has to run first.
    struct Jail : JailItem {
        void Ask(float match, float down) { _matchDuration = match, _downDuration = down; }
    };
    struct Jelly : JellyItem {
        void Ask(float up) { _upDuration = up; }
    };
    auto* jail = Engine::GameObject::Create("Jail")->AddComponent<Jail>();
    jail->Ask(0.3f, 0.5f);
    // The cast chooses which Duration is called. Matching and going down keep separate waits, so
    // taking the 0.3 leaves the 0.5 in place, and reading a wait sets it back to 0.
    EXPECT_FLOAT_EQ(static_cast<IItemMatchDuration&>(*jail).Duration(), 0.3f);
    EXPECT_FLOAT_EQ(static_cast<IItemMatchDuration&>(*jail).Duration(), 0);
    EXPECT_FLOAT_EQ(static_cast<IItemDownDuration&>(*jail).Duration(), 0.5f);
    EXPECT_FLOAT_EQ(static_cast<IItemDownDuration&>(*jail).Duration(), 0);
    auto* jelly = Engine::GameObject::Create("Jelly")->AddComponent<Jelly>();
    jelly->Ask(0.5f);
    EXPECT_FLOAT_EQ(jelly->Duration(), 0.5f);
    EXPECT_FLOAT_EQ(jelly->Duration(), 0);
}

TEST_F(ItemKindsTest, AClosedDoorStaysClosedInAPreviewRow) {
    auto* jail = dynamic_cast<BaseJailItem*>(ItemFactory::Create(*ItemData::Create(ItemType::Jail)));
    // While the item is disabled, the request to open is ignored. The same call opens the door
    // once the item is enabled again.
    jail->SetIsEnabled(false);
    jail->SetLocked(false);
    EXPECT_TRUE(jail->Locked());
    jail->SetIsEnabled(true);
    jail->SetLocked(false);
    EXPECT_FALSE(jail->Locked());
}

} // namespace
