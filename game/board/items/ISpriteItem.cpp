/*
 * Compares two picture items: equal match keys and equal sprite indices join them, while a null,
 * destroyed or pictureless other never matches.
 */
#include "game/board/items/ISpriteItem.h"

#include "game/board/items/Item.h"

namespace Vesk::Quillo {

bool ISpriteItem::IsSameAsUsual(const ISpriteItem& self, const Item* other) {
    if (!other || other->IsDestroyed()) return false;
    const ISpriteItem* picture = other->AsSpriteItem();
    return picture && picture->MatchKey() == self.MatchKey() &&
           picture->Asset().SpriteIndex == self.Asset().SpriteIndex;
}

} // namespace Vesk::Quillo
