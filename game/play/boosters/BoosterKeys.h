#pragma once
// Keys that run the boosters during a level (1 to 5), through the level's booster manager, as the
// booster bar's buttons do. The manager is asked for anew each frame: levels come and go.
#include "framework/BaseBehaviour.h"
#include "game/play/boosters/BoosterType.h"

#include <SDL_keycode.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Vesk::Quillo {

class BoosterManager;

class BoosterKeys : public BaseBehaviour {
public:
    struct Key {
        SDL_Keycode Code;
        std::string_view Label;
        BoosterType Type;
    };
    static constexpr std::array<Key, 5> Keys{{
        {SDLK_1, "1", BoosterType::Shuffle},
        {SDLK_2, "2", BoosterType::Hammer},
        {SDLK_3, "3", BoosterType::RemoveSameItems},
        {SDLK_4, "4", BoosterType::ChangeImages},
        {SDLK_5, "5", BoosterType::RemoveTopItems},
    }};

    // Where the current level's manager is found; nothing runs while it gives null.
    std::function<BoosterManager*()> Manager;

    // The lines the game's --help adds about these keys.
    static std::string Help();

protected:
    void OnFrame() override;
};

} // namespace Vesk::Quillo
