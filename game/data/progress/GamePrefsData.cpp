/*
 * Changes the key count only through SetKeyCount, so that ChangeProperty handles loading repairs
 * and resets too.
 */
#include "game/data/progress/GamePrefsData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Vesk::Quillo {

void GamePrefsData::SetKeyCount(int32_t value) {
    ChangeProperty(*this, _keyCount, value, "KeyCount");
}

void GamePrefsData::OnReaded() {
    // Both ends are allowed: 1000000 is kept, while 1000001 and -1 become 0.
    if (_keyCount >= 0 && _keyCount <= MaxKeyCount) return;
    Engine::Log::Warning(
        Engine::Format("{0}: stored KeyCount {1} is outside 0 to {2}; the player holds no keys.",
                       FullTypeName(), _keyCount, MaxKeyCount));
    SetKeyCount(0);
}

void GamePrefsData::OnReset() {
    SetKeyCount(0);
}

} // namespace Vesk::Quillo
