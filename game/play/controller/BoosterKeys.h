#pragma once
// Boosters from the keyboard while the game has no booster bar: each key of the table asks the
// level controller to run its booster, as a button of the bar will. Boosters that need a target
// (the hammer's block) get their parameters from the booster room's own handling of the key.
#include "engine/core/Ref.h"
#include "framework/BaseBehaviour.h"
#include "game/data/progress/ForwardTypes.h"
#include "game/play/controller/GameManager.h"

#include <SDL.h>

#include <array>
#include <string>
#include <string_view>

namespace Vesk::Quillo {

struct BoosterKey {
    SDL_Keycode Key;
    std::string_view KeyName;
    BoosterType Type;
    std::string_view BoosterName;
};

class BoosterKeys : public BaseBehaviour {
public:
    static constexpr std::array<BoosterKey, 5> Table{{
        {SDLK_1, "1", static_cast<BoosterType>(0), "Shuffle"},
        {SDLK_2, "2", static_cast<BoosterType>(1), "Hammer"},
        {SDLK_3, "3", static_cast<BoosterType>(2), "RemoveSameItems"},
        {SDLK_4, "4", static_cast<BoosterType>(3), "ChangeImages"},
        {SDLK_5, "5", static_cast<BoosterType>(4), "RemoveTopItems"},
    }};

    explicit BoosterKeys(GameManager* manager) : _manager(manager) {}

    // The keys as the program's help lists them, one line each.
    static std::string Help();

protected:
    void OnFrame() override;

private:
    Engine::Ref<GameManager> _manager;
};

} // namespace Vesk::Quillo
