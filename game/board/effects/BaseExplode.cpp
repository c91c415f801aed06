#include "game/board/effects/BaseExplode.h"

#include "engine/core/GameObject.h"
#include "framework/AutoDestructParticle.h"
#include "game/board/effects/ParticleCreator.h"

namespace Vesk::Quillo {

void BaseExplode::OnCreated() {
    BaseBehaviour::OnCreated();
    _effect = ParticleCreator::Create(_effectName, {0, 0, 0}, &GetGameObject());
    auto* watch = _effect ? _effect.Get()->GetGameObject().GetComponent<AutoDestructParticle>() : nullptr;
    // Without its effect there is nothing to show and nothing to wait for.
    if (!watch) {
        Destruct();
        return;
    }
    Engine::Ref<BaseExplode> self(this);
    watch->Destructed.Add([self](Engine::Component*) {
        if (BaseExplode* explode = self.Get()) explode->Destruct();
    });
}

} // namespace Vesk::Quillo
