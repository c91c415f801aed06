/*
 * Serves the item kinds with stateless drawing helpers. The lookups return null for a missing
 * child or renderer, and the renderer setters accept null and do nothing, so a kind can pass one
 * straight to the other. Show and Hide work on the tween the caller keeps, and sharing one handle
 * between them lets either stop the other.
 */
#include "game/board/items/ItemLook.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/system/Random.h"
#include "game/board/items/AnchoredItem.h"

namespace Vesk::Quillo {

// A child is compared before its own descendants are searched, and those before its next sibling,
// so the first match in that order wins; the root's own name is not tested.
Engine::GameObject* ItemLook::FindChild(const Engine::GameObject& root, std::string_view name) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        Engine::GameObject* child = root.Child(i);
        if (child->Name() == name) return child;
        if (Engine::GameObject* found = FindChild(*child, name)) return found;
    }
    return nullptr;
}

Engine::SpriteRenderer* ItemLook::FindSprite(const Engine::GameObject& root, std::string_view name) {
    Engine::GameObject* child = FindChild(root, name);
    return child ? child->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

std::string ItemLook::EdgeName(const AnchoredItem& item, bool hasSingle) {
    const bool left = item.Left() != nullptr;
    const bool right = item.Right() != nullptr;
    // A link on the left alone means the block ends here: three linked cells read Left, Middle,
    // Right from left to right.
    if (left && !right) return "Right";
    if (right && !left) return "Left";
    if (!left && !right && hasSingle) return "Single";
    return "Middle";
}

void ItemLook::SetSprite(Engine::SpriteRenderer* renderer, const std::string& spriteName) {
    if (renderer) renderer->SetSprite(Engine::Sprite::Load(spriteName));
}

void ItemLook::SetOrder(Engine::SpriteRenderer* renderer, int order) {
    if (!renderer) return;
    if (auto* group = renderer->GetComponent<Engine::SortingGroup>())
        group->SetSortingOrder(order);
    else
        renderer->SetSortingOrder(order);
}

void ItemLook::SetAlpha(Engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
}

void ItemLook::SetWhite(Engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->SetColor(Engine::Color::White().WithAlpha(alpha));
}

void ItemLook::SetColliderEnabled(Engine::GameObject& object, bool enabled) {
    if (auto* collider = object.GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(enabled);
}

void ItemLook::Show(Engine::GameObject& object, Engine::Tween& tween) {
    tween.Kill();
    tween =
        Engine::Tween::Scale(&object, Engine::Vector3::One(), ShowDuration).SetEase(Engine::Ease::OutBack);
}

void ItemLook::Hide(Engine::GameObject& object, Engine::Tween& tween, bool randomDelay) {
    tween.Kill();
    tween =
        Engine::Tween::Scale(&object, Engine::Vector3::Zero(), HideDuration).SetEase(Engine::Ease::InBack);
    // With the delay, the shrinking ends between 0.2 and 0.4 s after the call.
    if (randomDelay) tween.SetDelay(Engine::Random::Range(0.f, HideDelayMax));
}

} // namespace Vesk::Quillo
