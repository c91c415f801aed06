/*
 * Pops an item in by springing its container child from half size to full, and out by shrinking
 * the whole root to nothing. Bind comes first, as it finds the container; without one, Show only
 * restores the root.
 */
#include "game/board/items/PopItemLook.h"

#include "engine/system/Random.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

void PopItemLook::Bind(Engine::GameObject& root) {
    _container = ItemLook::FindChild(root, ItemTemplate::ContainerName);
    if (_container) _container->GetTransform().SetLocalScale({WaitingScale, WaitingScale, WaitingScale});
}

void PopItemLook::Show(Engine::GameObject& root) {
    _xTweener.Kill();
    _yTweener.Kill();
    // Hide shrinks the root, not the container, so the root must be full size again before the
    // spring can be seen.
    root.GetTransform().SetLocalScale(Engine::Vector3::One());
    if (!_container) return;
    _xTweener = Engine::Tween::ScaleX(_container, 1, 1).SetEase(Engine::Ease::OutElastic);
    _yTweener = Engine::Tween::ScaleY(_container, 1, 1.5f).SetEase(Engine::Ease::OutElastic);
}

void PopItemLook::Hide(Engine::GameObject& root) {
    _sequence.Kill();
    Engine::GameObject* container = _container;
    _sequence =
        Engine::Sequence::Create()
            .AppendInterval(Engine::Random::Range(0.f, ItemLook::HideDelayMax))
            .Append(Engine::Tween::Scale(&root, 0.f, 0.6f).SetEase(Engine::Ease::InElastic, 0))
            .Append(Engine::Tween::Scale(&root, 0.f, 0.2f).SetEase(Engine::Ease::InBack))
            .SetTarget(&root)
            .OnComplete([container] {
                // Back to half size once the root has shrunk to zero, so that the next Show has a
                // range to spring through.
                if (container)
                    container->GetTransform().SetLocalScale({WaitingScale, WaitingScale, WaitingScale});
            });
}

void PopItemLook::Kill() {
    _xTweener.Kill();
    _yTweener.Kill();
    _sequence.Kill();
}

} // namespace Vesk::Quillo
