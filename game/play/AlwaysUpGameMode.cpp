/*
 * Turns the outcome of a drop into a win, a loss, a further step or nothing, and leaves the match
 * and completion hooks as routines that yield once.
 */
#include "game/play/AlwaysUpGameMode.h"

namespace Vesk::Quillo {

Engine::Routine AlwaysUpGameMode::OnDropped() {
    Result result = Result::None;
    auto slot = MakeSlot<Result>();
    co_yield Run<Result>(GoDown(slot), slot, [&result](Result r) { result = r; });
    switch (result) {
    case Result::Succeed:
        co_yield GameCompleted(true);
        break;
    case Result::None:
    case Result::BelowMandatoryHeight:
    case Result::Matched:
        // Checked before the step, so a board already at the top loses instead of rising again.
        if (HasItReachedTheTop()) {
            co_yield GameCompleted(false);
        } else {
            co_yield OnUpAndCreateItems();
            co_yield GoRecursiveDown();
        }
        break;
    // No step and no GameCompleted follow this result.
    case Result::Over:
        break;
    }
}

Engine::Routine AlwaysUpGameMode::OnMatch() {
    co_yield nullptr;
}

Engine::Routine AlwaysUpGameMode::OnNotMatch() {
    co_yield nullptr;
}

Engine::Routine AlwaysUpGameMode::OnGameCompleted(bool) {
    co_yield nullptr;
}

} // namespace Vesk::Quillo
