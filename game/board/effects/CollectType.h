#pragma once
// The collectables a level can send to the score counter ("CollectType" of a level definition),
// each naming its class.
#include "engine/core/EnumTable.h"
#include "game/board/effects/BaseCollect.h"
#include "game/board/effects/ComponentClass.h"
#include "game/board/effects/DefaultCollect.h"
#include "game/data/progress/KindNumbers.h"

#include <array>
#include <cstdint>

namespace Vesk::Quillo {

enum class CollectType : int32_t {
    Default = 0,
};

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::CollectType> {
    using T = Vesk::Quillo::CollectType;
    using Class = Vesk::Quillo::ComponentClass<Vesk::Quillo::BaseCollect>;
    static constexpr std::string_view Name = "CollectType";
    static constexpr std::array<Engine::EnumEntry<T, Class>, 1> Table{{
        {T::Default, "Default",
         Vesk::Quillo::ComponentClassOf<Vesk::Quillo::DefaultCollect, Vesk::Quillo::BaseCollect>()},
    }};
};

// The data room checks numbers read from files against this range without seeing the enum.
static_assert(Vesk::Quillo::TableIsRange(Engine::EnumInfo<Vesk::Quillo::CollectType>::Table,
                                         Vesk::Quillo::KindNumbers<Vesk::Quillo::CollectType>::Range),
              "KindNumbers<CollectType> must list exactly the members of CollectType.");
