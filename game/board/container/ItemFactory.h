#pragma once
// Turns item records into live items and back. A record's kind gives the item class, whose
// template (named exactly like the class) is instantiated; then the members that records and items
// share by name (ID, Health, Asset, Locked, IsOn, IsEnabled) are copied across. Placing the item
// in its cell is the board container's work.
#include "engine/core/GameObject.h"
#include "game/board/records/ItemData.h"
#include "game/board/records/ItemType.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace Vesk::Quillo {

class Item;

// A record or item that the factory cannot turn into the other (a missing template, an item of no
// listed class, an item that stands in no cell).
class ItemFactoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ItemFactory {
public:
    // The live item of a record, made under parent. Throws ItemFactoryError when the template is
    // missing or makes no item of the kind's class.
    static Item* Create(const ItemData& data, Engine::GameObject* parent = nullptr);
    // A new record of a live item, its Position the item's cell as the board container placed it.
    // Throws ItemFactoryError for an item of no listed class, or one the board container never placed.
    static std::shared_ptr<ItemData> GetData(const Item& item);

    // The first kind, by value, whose item class is this class; None when no kind names it.
    static ItemType GetItemType(std::string_view className);
    // Instantiates the template of an item class.
    static Item* GetItem(std::string_view className, Engine::GameObject* parent = nullptr);
};

} // namespace Vesk::Quillo
