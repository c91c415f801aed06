/*
 * Builds the object template of the plain collectable: one object carrying a sprite renderer and
 * the Collect component.
 */
#include "game/board/effects/Collect.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace Vesk::Quillo {

Engine::GameObject* Collect::CreateTemplate(Engine::GameObject* parent) {
    auto* root = Engine::GameObject::Create(std::string(ShortTypeName()), parent);
    auto* renderer = root->AddComponent<Engine::SpriteRenderer>();
    // The short type name is both object name and sprite name, so renaming the class also changes
    // which sprite is loaded.
    renderer->SetSprite(Engine::Sprite::Load(std::string(ShortTypeName())));
    renderer->SetSortingOrder(SortingOrder);
    root->AddComponent<Collect>();
    return root;
}

} // namespace Vesk::Quillo
