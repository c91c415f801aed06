/*
 * Shows, hides and breaks the ice of one tile through the renderer given to Bind. The renderer is
 * tested before each use, so without one the overlay counts as not shown, while Break still plays
 * its particles, shake and sound.
 */
#include "game/board/kinds/IceOverlay.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"

#include "game/board/items/TileEffects.h"

namespace Vesk::Quillo {

bool IceOverlay::IsShown() const {
    const Engine::SpriteRenderer* ice = _renderer.Get();
    return ice && ice->Enabled();
}

void IceOverlay::ShowFor(int32_t health) {
    // Only while a layer is left under it: the last layer is the bare tile.
    if (auto* ice = _renderer.Get()) ice->SetEnabled(health > 1);
}

void IceOverlay::Break(Engine::GameObject& tile, IAudioService& audio) {
    if (auto* ice = _renderer.Get()) ice->SetEnabled(false);
    ParticleCreator::Create(BoardParticles::FreezeDestruct, tile.GetTransform().Position());
    // Stops an earlier shake first, so two tweens never turn the same tile.
    _tweener.Kill();
    // The callback may run after the tile is destroyed, so it captures a Ref instead of the raw
    // pointer.
    Engine::Ref<Engine::GameObject> target(&tile);
    _tweener = Engine::Tween::ShakeRotation(&tile, ShakeDuration, Engine::Vector3(0, 0, ShakeStrength),
                                            ShakeVibrato, ShakeRandomness, true)
                   .OnComplete([target] {
                       if (Engine::GameObject* shaken = target.Get())
                           shaken->GetTransform().SetLocalRotationZ(0);
                   });
    TileEffects::PlaySfx(audio, AudioType::Ice);
}

} // namespace Vesk::Quillo
