#pragma once
// An item that shows a picture of the current picture set. Picture items also define their match
// identity: MatchKey (0 or more to take part in matches, negative while the item must not match)
// and IsSame, the test that joins another item to a group led by this one.
#include "game/board/records/ItemAsset.h"

#include <cstdint>

namespace Vesk::Quillo {

class Item;

class ISpriteItem {
public:
    virtual ~ISpriteItem() = default;
    virtual const ItemAsset& Asset() const = 0;
    // Stores the picture and redraws it.
    virtual void SetAsset(const ItemAsset& asset) = 0;
    // Redraws the picture from the current picture set.
    virtual void ResetSprite() = 0;

    virtual int32_t MatchKey() const = 0;
    virtual bool IsSame(const Item* other) const = 0;

    // The usual rule: the other is a live picture item whose match key and picture index are this
    // item's.
    static bool IsSameAsUsual(const ISpriteItem& self, const Item* other);
};

} // namespace Vesk::Quillo
