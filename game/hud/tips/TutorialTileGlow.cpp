/*
 * Fades the sprite between its own colour and full transparency, back and forth, until stopped or
 * torn down.
 */
#include "game/hud/tips/TutorialTileGlow.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Vesk::Quillo {

void TutorialTileGlow::OnCreated() {
    BaseBehaviour::OnCreated();
    // Read before the first tween alters the colour, so the fade target keeps the template's tint.
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) _color = renderer->GetColor();
    Play();
}

void TutorialTileGlow::Play(float) {
    // Ends the earlier loop first; otherwise two tweens would drive one colour.
    Stop();
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>())
        _tweener = Engine::Tween::SpriteColor(renderer, _color.WithAlpha(0), PulseSeconds)
                       .SetLoops(-1, Engine::LoopType::Yoyo);
}

void TutorialTileGlow::Stop() {
    _tweener.Kill();
    _tweener = {};
}

void TutorialTileGlow::OnTeardown() {
    Stop();
    BaseBehaviour::OnTeardown();
}

} // namespace Vesk::Quillo
