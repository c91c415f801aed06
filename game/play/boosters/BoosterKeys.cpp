/*
 * Turns a key pressed this frame into a booster run on the current level's manager, and prints the
 * same key table as help text.
 */
#include "game/play/boosters/BoosterKeys.h"

#include "engine/input/Input.h"
#include "game/play/boosters/BoosterManager.h"

namespace Vesk::Quillo {

void BoosterKeys::OnFrame() {
    BaseBehaviour::OnFrame();
    BoosterManager* manager = Manager ? Manager() : nullptr;
    if (!manager) return;
    for (const Key& key : Keys)
        if (Engine::Input::GetKeyDown(key.Code)) {
            manager->ExecuteBooster(*Engine::GetEnumEntry(key.Type).Info.Type);
            // At most one booster is tried per frame: with 1 and 3 pressed together, table order
            // picks Shuffle.
            return;
        }
}

std::string BoosterKeys::Help() {
    std::string text = "Keys during a level (besides the booster bar):\n";
    for (const Key& key : Keys)
        text += "  " + std::string(key.Label) + "                      " +
                std::string(Engine::GetEnumEntry(key.Type).Name) + " booster\n";
    return text;
}

} // namespace Vesk::Quillo
