#pragma once
// Removes a particle effect's object once the effect has finished: from each enabling, every
// 0.5 s of game time (the first check 0.5 s in), it asks the object's particle system whether it
// or any of its children is still alive, and calls Destruct as soon as none is. An object without
// a particle system is left alone.
#include "engine/core/Routine.h"
#include "framework/BaseBehaviour.h"

namespace Vesk {

class AutoDestructParticle : public BaseBehaviour {
public:
    static constexpr float CheckInterval = 0.5f;

    AutoDestructParticle() = default;

protected:
    void OnEnabled() override;
    // The engine keeps routines of a hidden object running; the watch starts afresh on the next
    // enabling instead, so a hidden effect is never removed and a shown one is watched once.
    void OnDisable() override;

private:
    Engine::Routine Watch();

    Engine::RoutineHandle _watch;
};

} // namespace Vesk
