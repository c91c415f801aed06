/*
 * Fades a sprite or UI graphic down and back, then calls its own Destruct. OnCreated must run
 * before Flash, since it finds the drawable and stores the colour whose alpha Flash lowers.
 */
#include "game/hud/tips/BoosterTutorialGlow.h"

#include "engine/core/GameObject.h"

namespace Vesk::Quillo {

void BoosterTutorialGlow::OnCreated() {
    BaseBehaviour::OnCreated();
    _renderer = GetComponent<Engine::SpriteRenderer>();
    _graphic = GetComponent<Engine::Graphic>();
    _color = Color();
}

Engine::Color BoosterTutorialGlow::Color() const {
    if (Engine::SpriteRenderer* renderer = _renderer.Get()) return renderer->GetColor();
    if (Engine::Graphic* graphic = _graphic.Get()) return graphic->GetColor();
    return Engine::Color::White();
}

void BoosterTutorialGlow::Flash() {
    const Engine::Color faded = _color.WithAlpha(FlashAlpha);
    if (Engine::SpriteRenderer* renderer = _renderer.Get())
        _tweener = Engine::Tween::SpriteColor(renderer, faded, FlashSeconds);
    else if (Engine::Graphic* graphic = _graphic.Get())
        _tweener = Engine::Tween::GraphicColor(graphic, faded, FlashSeconds);
    else
        return;
    // Yoyo counts each direction as one loop: 6 loops make 3 fades down and back, 6 x 0.6 = 3.6
    // seconds in all.
    _tweener.SetLoops(FlashLoops, Engine::LoopType::Yoyo).OnComplete([this] { Destruct(); });
}

void BoosterTutorialGlow::Destruct() {
    BaseBehaviour::Destruct();
    _tweener.Kill();
    _tweener = {};
}

} // namespace Vesk::Quillo
