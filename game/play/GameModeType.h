#pragma once
// The game modes a level definition may name, each with the class that plays it.
#include "engine/core/EnumTable.h"
#include "game/data/progress/ForwardTypes.h"
#include "game/play/AlwaysUpGameMode.h"
#include "game/play/DefaultGameMode.h"
#include "game/play/tutorial/TutorialGameMode.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Vesk::Quillo {

enum class GameModeType : int32_t {
    Tutorial = -1,
    Default = 0,
    AlwaysUp = 1,
};

// The class of a mode: its name (the mode's object is named after it) and how to add it.
struct GameModeClass {
    std::string_view ClassName;
    GameMode* (*Add)(Engine::GameObject& object) = nullptr;
};

template <class T> GameModeClass GameModeClassOf() {
    return {T::ClassName, [](Engine::GameObject& object) -> GameMode* { return object.AddComponent<T>(); }};
}

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::GameModeType> {
    using T = Vesk::Quillo::GameModeType;
    static constexpr std::string_view Name = "GameModeType";
    static inline const std::array<Engine::EnumEntry<T, Vesk::Quillo::GameModeClass>, 3> Table{{
        {T::Tutorial, "Tutorial", Vesk::Quillo::GameModeClassOf<Vesk::Quillo::TutorialGameMode>()},
        {T::Default, "Default", Vesk::Quillo::GameModeClassOf<Vesk::Quillo::DefaultGameMode>()},
        {T::AlwaysUp, "AlwaysUp", Vesk::Quillo::GameModeClassOf<Vesk::Quillo::AlwaysUpGameMode>()},
    }};
};
