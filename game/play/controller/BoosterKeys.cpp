/*
 * Writes the key table as help text and, on frames while a level is being played, runs the booster
 * of each table key that has just gone down.
 */
#include "game/play/controller/BoosterKeys.h"

#include "engine/input/Input.h"

namespace Vesk::Quillo {

std::string BoosterKeys::Help() {
    std::string text;
    for (const BoosterKey& key : Table)
        text += "  " + std::string(key.KeyName) + "                      run the " +
                std::string(key.BoosterName) + " booster\n";
    return text;
}

void BoosterKeys::OnFrame() {
    BaseBehaviour::OnFrame();
    GameManager* manager = _manager.Get();
    if (!manager || !manager->IsPlaying()) return;
    for (const BoosterKey& key : Table)
        if (Engine::Input::GetKeyDown(key.Key)) manager->ExecuteBooster(key.Type);
}

} // namespace Vesk::Quillo
