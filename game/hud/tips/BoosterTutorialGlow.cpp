#include "game/hud/tips/BoosterTutorialGlow.h"

#include "engine/core/GameObject.h"

namespace Vesk::Quillo {

void BoosterTutorialGlow::OnCreated() {
    BaseBehaviour::OnCreated();
    _renderer = GetComponent<Engine::SpriteRenderer>();
    if (Engine::SpriteRenderer* renderer = _renderer.Get()) _color = renderer->GetColor();
}

void BoosterTutorialGlow::Flash() {
    Engine::SpriteRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    _tweener = Engine::Tween::SpriteColor(renderer, _color.WithAlpha(FlashAlpha), FlashSeconds)
                   .SetLoops(FlashLoops, Engine::LoopType::Yoyo)
                   .OnComplete([this] { Destruct(); });
}

void BoosterTutorialGlow::Destruct() {
    BaseBehaviour::Destruct();
    _tweener.Kill();
    _tweener = {};
}

} // namespace Vesk::Quillo
