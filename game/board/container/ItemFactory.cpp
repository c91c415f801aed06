/*
 * Maps between records and items through the ItemAttribute attached to each ItemType, which names
 * the item class and so its template. Create goes from kind to class to instance; GetData goes
 * back from class name to kind and fills a new record. Optional members are found by dynamic cast
 * on both sides, so a member is copied only where record and item both have it, and a new shared
 * member has to be added in both directions.
 */
#include "game/board/container/ItemFactory.h"

#include "engine/core/Templates.h"
#include "framework/EnumExtension.h"
#include "game/board/container/CreatorItem.h"
#include "game/board/items/IDamageable.h"
#include "game/board/records/IEmptyItem.h"
#include "game/board/records/ILockable.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/items/Item.h"
#include "game/board/container/ItemTemplates.h"
#include "game/board/records/SpriteItemData.h"

#include <string>

namespace Vesk::Quillo {

Item* ItemFactory::GetItem(std::string_view className, Engine::GameObject* parent) {
    std::string name(className);
    // Every tile of a rising row comes through here; the catalogue is walked only when a kind's
    // template is missing.
    if (!Engine::Templates::Has(name)) ItemTemplates::EnsureRegistered();
    Item* item = Engine::Templates::Instantiate<Item>(name, parent);
    // A template can exist and still make an item of another class. That item is destroyed before
    // the throw, so no stray object stays under parent.
    if (!item || item->ClassName() != className) {
        if (item) Engine::DestroyImmediate(&item->GetGameObject());
        throw ItemFactoryError(std::string(className) + " could not be created.");
    }
    return item;
}

Item* ItemFactory::Create(const ItemData& data, Engine::GameObject* parent) {
    const ItemAttribute* attribute = EnumExtension::GetCustomAttribute<ItemAttribute>(data.Type());
    if (!attribute) throw ItemFactoryError(std::string(data.ClassName()) + " names no item class.");
    Item* item = GetItem(attribute->ItemType, parent);

    item->ID = data.ID;
    if (auto* damageable = dynamic_cast<IDamageable*>(item)) damageable->SetHealth(data.Health);
    if (auto* sprite = dynamic_cast<ISpriteItem*>(item)) {
        // A record without a picture leaves the item its own fresh one.
        const auto* spriteData = dynamic_cast<const SpriteItemData*>(&data);
        // Asset may be unset, so it is tested before it is dereferenced.
        if (spriteData && spriteData->Asset) sprite->SetAsset(*spriteData->Asset);
    }
    auto* door = dynamic_cast<ILockable*>(item);
    // Record and item implement the same interface, and the state is copied only when both casts
    // succeed.
    if (const auto* doorData = dynamic_cast<const ILockable*>(&data); door && doorData)
        door->SetLocked(doorData->Locked());
    auto* cell = dynamic_cast<IEmptyItem*>(item);
    if (const auto* cellData = dynamic_cast<const IEmptyItem*>(&data); cell && cellData)
        cell->SetIsOn(cellData->IsOn());
    // Last: a door can only change while its tile is enabled.
    item->SetIsEnabled(data.IsEnabled);
    return item;
}

// Both checks run before a record is made, so a caller gets either a filled record or an
// exception.
std::shared_ptr<ItemData> ItemFactory::GetData(const Item& item) {
    const ItemType kind = GetItemType(item.ClassName());
    if (kind == ItemType::None) throw ItemFactoryError(std::string(item.ClassName()) + " has to be ItemType");
    const auto* placed = item.GetComponent<CreatorItem>();
    if (!placed) throw ItemFactoryError(std::string(item.ClassName()) + " stands in no board cell.");

    std::shared_ptr<ItemData> data = ItemData::Create(kind);
    data->ID = item.ID;
    data->IsEnabled = item.IsEnabled();
    if (const auto* damageable = dynamic_cast<const IDamageable*>(&item)) data->Health = damageable->Health();
    if (auto* spriteData = dynamic_cast<SpriteItemData*>(data.get()))
        if (const auto* sprite = dynamic_cast<const ISpriteItem*>(&item)) spriteData->Asset = sprite->Asset();
    if (auto* doorData = dynamic_cast<ILockable*>(data.get()))
        if (const auto* door = dynamic_cast<const ILockable*>(&item)) doorData->SetLocked(door->Locked());
    if (auto* cellData = dynamic_cast<IEmptyItem*>(data.get()))
        if (const auto* cell = dynamic_cast<const IEmptyItem*>(&item)) cellData->SetIsOn(cell->IsOn());
    // Taken from the cell the container assigned, not worked out from the transform.
    data->Position = placed->Coord;
    return data;
}

ItemType ItemFactory::GetItemType(std::string_view className) {
    // A kind without an attribute has a null Info, which has to be ruled out before its class name
    // is read. Where two kinds share a class, the earlier entry is returned, so GetData writes
    // that kind for both.
    for (const auto& entry : Engine::EnumInfo<ItemType>::Table)
        if (entry.Info && entry.Info->ItemType == className) return entry.Value;
    return ItemType::None;
}

} // namespace Vesk::Quillo
