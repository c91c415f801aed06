#pragma once
// The star explosion, the levels' usual one: the "PickupStar" effect.
#include "engine/core/TypeName.h"
#include "game/board/effects/BaseExplode.h"
#include "game/board/effects/BoardParticles.h"

namespace Vesk::Quillo {

class StarExplode : public BaseExplode {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.StarExplode")

    StarExplode() : BaseExplode(BoardParticles::PickupStar) {}
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent) {
        return BuildTemplate<StarExplode>(parent);
    }
};

} // namespace Vesk::Quillo
