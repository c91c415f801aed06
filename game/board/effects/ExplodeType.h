#pragma once
// The explosions a level shows where tiles die ("ExplodeType" of a level definition), each naming
// its class.
#include "engine/core/EnumTable.h"
#include "game/board/effects/BaseExplode.h"
#include "game/board/effects/ComponentClass.h"
#include "game/board/effects/StarExplode.h"
#include "game/data/progress/KindNumbers.h"

#include <array>
#include <cstdint>

namespace Vesk::Quillo {

enum class ExplodeType : int32_t {
    Default = 0,
};

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::ExplodeType> {
    using T = Vesk::Quillo::ExplodeType;
    using Class = Vesk::Quillo::ComponentClass<Vesk::Quillo::BaseExplode>;
    static constexpr std::string_view Name = "ExplodeType";
    static constexpr std::array<Engine::EnumEntry<T, Class>, 1> Table{{
        {T::Default, "Default",
         Vesk::Quillo::ComponentClassOf<Vesk::Quillo::StarExplode, Vesk::Quillo::BaseExplode>()},
    }};
};

// The data room checks numbers read from files against this range without seeing the enum.
static_assert(Vesk::Quillo::TableIsRange(Engine::EnumInfo<Vesk::Quillo::ExplodeType>::Table,
                                         Vesk::Quillo::KindNumbers<Vesk::Quillo::ExplodeType>::Range),
              "KindNumbers<ExplodeType> must list exactly the members of ExplodeType.");
