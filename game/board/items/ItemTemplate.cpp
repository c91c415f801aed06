#include "game/board/items/ItemTemplate.h"

#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "game/board/items/DraggableItem.h"
#include "game/board/items/ElasticItemAnimate.h"

#include <functional>
#include <map>

namespace Vesk::Quillo {

namespace {

// The frames and backgrounds of the kinds by name. Every tile of a rising row asks for three or
// four of them, and the engine's look-up first builds the sprite's path. Emptied with the
// engine's own sprites when the world is reset, so a tile never shows a sprite the engine dropped.
std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>>& Frames() {
    static std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> frames;
    static const bool watching = [] {
        Engine::World::AddResetHook([] { frames.clear(); });
        return true;
    }();
    (void)watching;
    return frames;
}

std::shared_ptr<Engine::Sprite> Frame(const std::string& name) {
    auto& frames = Frames();
    if (auto found = frames.find(name); found != frames.end()) return found->second;
    auto sprite = Engine::Sprite::Load(name);
    // A missing sprite is asked for again, as the engine reports it only once.
    if (sprite) frames.emplace(name, sprite);
    return sprite;
}

} // namespace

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
    if (!spriteName.empty()) renderer->SetSprite(Frame(spriteName));
    renderer->SetSortingOrder(localOrder);
    return renderer;
}

} // namespace Vesk::Quillo
