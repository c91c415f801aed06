/*
 * Lists the item classes that have a template and hands that one table to the engine's template
 * registry. Registering and listing names read the same constexpr array, so the names reported are
 * those of the entries registered.
 */
#include "game/board/container/ItemTemplates.h"

#include "engine/core/Templates.h"
#include "game/board/kinds/DefaultItem.h"
#include "game/board/boosteritems/DynamiteItem.h"
#include "game/board/kinds/FrozenItem.h"
#include "game/board/boosteritems/HorizontalRocketItem.h"
#include "game/board/kinds/JailFrozenItem.h"
#include "game/board/kinds/JailItem.h"
#include "game/board/kinds/JellyItem.h"
#include "game/board/boosteritems/RainbowItem.h"
#include "game/board/kinds/SlidingFrozenItem.h"
#include "game/board/kinds/SlidingItem.h"
#include "game/board/kinds/StoneItem.h"
#include "game/board/kinds/VaultFrozenItem.h"
#include "game/board/kinds/VaultItem.h"
#include "game/board/boosteritems/VerticalRocketItem.h"
#include "game/board/kinds/WideEmptyItem.h"
#include "game/board/kinds/WideFrozenItem.h"
#include "game/board/kinds/WideItem.h"
#include "game/board/kinds/WoodenItem.h"

#include <array>

namespace Vesk::Quillo {

namespace {

using TemplateEntry = Engine::Templates::Entry;

// T must offer a static ShortTypeName() usable in a constant expression and a static
// CreateTemplate whose address fits the entry; a class lacking either fails to compile in the
// table below.
template <class T> constexpr TemplateEntry Entry() {
    return {T::ShortTypeName(), &T::CreateTemplate};
}

// The array's length is deduced, so a new item kind needs just its include and a line here.
constexpr std::array Entries{
    Entry<DefaultItem>(),        Entry<FrozenItem>(),        Entry<HorizontalRocketItem>(),
    Entry<VerticalRocketItem>(), Entry<DynamiteItem>(),      Entry<RainbowItem>(),
    Entry<WoodenItem>(),         Entry<StoneItem>(),         Entry<JailItem>(),
    Entry<JailFrozenItem>(),     Entry<VaultItem>(),         Entry<VaultFrozenItem>(),
    Entry<WideItem>(),           Entry<WideFrozenItem>(),    Entry<WideEmptyItem>(),
    Entry<SlidingItem>(),        Entry<SlidingFrozenItem>(), Entry<JellyItem>(),
};

} // namespace

void ItemTemplates::Register() { Engine::Templates::RegisterAll(Entries); }

void ItemTemplates::EnsureRegistered() { Engine::Templates::RegisterAll(Entries, true); }

std::vector<std::string_view> ItemTemplates::Names() { return Engine::Templates::NamesOf(Entries); }

} // namespace Vesk::Quillo
