/*
 * Supplies the three rule hooks as routines that yield once and change nothing themselves.
 */
#include "game/play/DefaultGameMode.h"

namespace Vesk::Quillo {

Engine::Routine DefaultGameMode::OnMatch() {
    co_yield nullptr;
}

Engine::Routine DefaultGameMode::OnNotMatch() {
    co_yield nullptr;
}

Engine::Routine DefaultGameMode::OnGameCompleted(bool) {
    co_yield nullptr;
}

} // namespace Vesk::Quillo
