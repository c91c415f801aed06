#include "game/board/items/ISpriteItem.h"

#include "game/board/items/Item.h"

namespace Vesk::Quillo {

bool ISpriteItem::IsSameAsUsual(const ISpriteItem& self, const Item* other) {
    if (!other || other->IsDestroyed()) return false;
    const auto* picture = dynamic_cast<const ISpriteItem*>(other);
    return picture && picture->MatchKey() == self.MatchKey() &&
           picture->Asset().SpriteIndex == self.Asset().SpriteIndex;
}

} // namespace Vesk::Quillo
