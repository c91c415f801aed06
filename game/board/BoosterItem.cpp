/*
 * Gives single-picture items their sprite tree and their reactions to order and enabled changes.
 * BuildParts names the child "Sprite" and OnCreated looks it up by that name, so a rename has to
 * touch both. Showing, hiding and stopping go through the look object bound in OnCreated.
 */
#include "game/board/BoosterItem.h"

#include "engine/core/GameObject.h"
#include "game/board/ElasticItemAnimate.h"
#include "game/board/ItemLook.h"
#include "game/board/ItemTemplate.h"

namespace Vesk::Quillo {

Engine::GameObject* BoosterItem::BuildParts(Engine::GameObject* root, const std::string& spriteName,
                                            bool clickAnimation) {
    Engine::GameObject* container = ItemTemplate::Container(root, false);
    auto* body = Engine::GameObject::Create("Body", container);
    // The wobble goes on the body, so it does not share a transform with the container above it.
    if (clickAnimation) body->AddComponent<ElasticItemAnimate>();
    ItemTemplate::Sprite(body, "Sprite", spriteName);
    return container;
}

void BoosterItem::OnCreated() {
    DamageableItem::OnCreated();
    _spriteRenderer = ItemLook::FindSprite(GetGameObject(), "Sprite");
    _look.Bind(GetGameObject());
}

void BoosterItem::Show() {
    _look.Show(GetGameObject());
}

void BoosterItem::Hide() {
    _look.Hide(GetGameObject());
}

void BoosterItem::OnTeardown() {
    _look.Kill();
    DamageableItem::OnTeardown();
}

void BoosterItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_spriteRenderer.Get(), order);
}

void BoosterItem::OnIsEnabledChanged(bool isEnabled) {
    DamageableItem::OnIsEnabledChanged(isEnabled);
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0.2f);
}

} // namespace Vesk::Quillo
