/*
 * Hides a glow's own sprite and its first child's when created, then fades both in and out
 * together on Flash and destroys the glow when its own sprite's tween completes.
 */
#include "game/hud/tips/TimerTutorialGlow.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Vesk::Quillo {

namespace {

constexpr Engine::Color Transparent(1, 1, 1, 0);
constexpr Engine::Color Opaque(1, 1, 1, 1);

Engine::SpriteRenderer* FirstChildRenderer(Engine::GameObject& object) {
    Engine::GameObject* child = object.Child(0);
    return child ? child->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

} // namespace

void TimerTutorialGlow::OnCreated() {
    BaseBehaviour::OnCreated();
    if (auto* own = GetComponent<Engine::SpriteRenderer>()) {
        _parentMaterial = &own->GetMaterial();
        _parentMaterial->SetColor(Transparent);
    }
    if (auto* timer = FirstChildRenderer(GetGameObject())) {
        _timerMaterial = &timer->GetMaterial();
        _timerMaterial->SetColor(Transparent);
    }
}

void TimerTutorialGlow::Flash() {
    // A second Flash during the first would otherwise leave two tweens driving one colour.
    KillTweens();
    // Six yoyo loops of 0.6 s make three fades in and out, 3.6 s in all; the even count ends each
    // colour where it began.
    if (auto* own = GetComponent<Engine::SpriteRenderer>())
        _parentTweener = Engine::Tween::MaterialColor(own, Opaque, FlashSeconds)
                             .SetLoops(FlashLoops, Engine::LoopType::Yoyo)
                             .OnComplete([this] { Destruct(); });
    if (auto* timer = FirstChildRenderer(GetGameObject()))
        _timerTweener = Engine::Tween::MaterialColor(timer, Opaque, FlashSeconds)
                            .SetLoops(FlashLoops, Engine::LoopType::Yoyo);
}

void TimerTutorialGlow::KillTweens() {
    _parentTweener.Kill();
    _timerTweener.Kill();
    _parentTweener = {};
    _timerTweener = {};
}

void TimerTutorialGlow::OnTeardown() {
    // The completion callback holds this, so the tweens must stop before the object goes.
    KillTweens();
    BaseBehaviour::OnTeardown();
}

} // namespace Vesk::Quillo
