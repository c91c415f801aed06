/*
 * Restarts the squash from a fixed scale on each call, and kills the tween at teardown so that it
 * does not outlive the component.
 */
#include "game/board/items/ElasticItemAnimate.h"

#include "engine/core/GameObject.h"

namespace Vesk::Quillo {

void ElasticItemAnimate::Execute() {
    _tween.Kill();
    GetTransform().SetLocalScale({1, SquashedScaleY, 1});
    _tween = Engine::Tween::ScaleY(&GetGameObject(), 1, Duration).SetEase(Engine::Ease::OutElastic);
}

void ElasticItemAnimate::OnTeardown() {
    _tween.Kill();
    ItemAnimate::OnTeardown();
}

} // namespace Vesk::Quillo
