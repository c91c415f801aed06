#include "game/board/items/ItemTemplate.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "game/board/items/DraggableItem.h"
#include "game/board/items/ElasticItemAnimate.h"

namespace Vesk::Quillo {

Engine::GameObject* ItemTemplate::Root(std::string_view className, Engine::GameObject* parent) {
    auto* root = Engine::GameObject::Create(std::string(className), parent);
    root->AddComponent<Engine::BoxCollider2D>(Engine::Vector2(1, 1));
    root->AddComponent<DraggableItem>();
    return root;
}

Engine::GameObject* ItemTemplate::Container(Engine::GameObject* root, bool clickAnimation) {
    auto* container = Engine::GameObject::Create(std::string(ContainerName), root);
    if (clickAnimation) container->AddComponent<ElasticItemAnimate>();
    return container;
}

Engine::GameObject* ItemTemplate::Layer(Engine::GameObject* parent, std::string name) {
    auto* layer = Engine::GameObject::Create(std::move(name), parent);
    layer->AddComponent<Engine::SortingGroup>();
    return layer;
}

Engine::SpriteRenderer* ItemTemplate::Sprite(Engine::GameObject* parent, std::string name,
                                             const std::string& spriteName, int localOrder, float scale,
                                             bool sortingGroup) {
    auto* object = Engine::GameObject::Create(std::move(name), parent);
    object->GetTransform().SetLocalScale({scale, scale, 1});
    if (sortingGroup) object->AddComponent<Engine::SortingGroup>();
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    if (!spriteName.empty()) renderer->SetSprite(Engine::Sprite::Load(spriteName));
    renderer->SetSortingOrder(localOrder);
    return renderer;
}

} // namespace Vesk::Quillo
