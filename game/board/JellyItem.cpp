/*
 * Builds and animates the jelly tile. The root carries the item, the container below it is scaled
 * on appearing, and the body below that wobbles on a click. OnCreated must bind the look before
 * Show or Hide use it.
 */
#include "game/board/JellyItem.h"

#include "engine/core/GameObject.h"
#include "game/board/ElasticItemAnimate.h"
#include "game/board/ItemLook.h"
#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* JellyItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    Engine::GameObject* container = ItemTemplate::Container(root, false);
    // The click wobble sits below the container, which the appear animation scales.
    auto* body = Engine::GameObject::Create("Body", container);
    body->AddComponent<ElasticItemAnimate>();
    ItemTemplate::Sprite(body, "Jelly", "Jelly");
    root->AddComponent<JellyItem>();
    return root;
}

void JellyItem::OnCreated() {
    DamageableItem::OnCreated();
    _spriteRenderer = ItemLook::FindSprite(GetGameObject(), "Jelly");
    _look.Bind(GetGameObject());
}

// Reading clears the wait: with 0.5 stored, the first call returns 0.5 and the next returns 0, so
// one rise is not waited for twice.
float JellyItem::Duration() {
    const float duration = _upDuration;
    _upDuration = 0;
    return duration;
}

void JellyItem::Show() {
    _look.Show(GetGameObject());
}

void JellyItem::Hide() {
    _look.Hide(GetGameObject());
}

void JellyItem::OnTeardown() {
    // The animations are stopped before the base tears the item down.
    _look.Kill();
    DamageableItem::OnTeardown();
}

void JellyItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_spriteRenderer.Get(), order);
}

void JellyItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0.2f);
}

void JellyItem::OnClick() {
    DamageableItem::OnClick();
    // The animation sits on the "Body" child, hence the search through children; without one, a
    // click does just the base's work.
    if (auto* animate = GetComponentInChildren<ItemAnimate>()) animate->Execute();
}

} // namespace Vesk::Quillo
