/*
 * Ties the Explosion particle effect to an explosion class by handing the effect's name to the
 * BaseExplode constructor.
 */
#pragma once
// The plain explosion: the "Explosion" effect.
#include "engine/core/TypeName.h"
#include "game/board/effects/BaseExplode.h"
#include "game/board/effects/BoardParticles.h"

namespace Vesk::Quillo {

class Explode : public BaseExplode {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.Explode")

    Explode() : BaseExplode(BoardParticles::Explosion) {}
    // EffectTemplates registers this under the short type name, which ExplodeManager instantiates
    // when Explode is its kind.
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent) {
        return BuildTemplate<Explode>(parent);
    }
};

} // namespace Vesk::Quillo
