#pragma once
// Builds the object of an item kind, as its packaged template: the root carries a 1 x 1 collider
// for the pointer, the mark that makes it draggable and the item itself (added last, so that it
// finds its renderers when it wakes); the visuals hang below a "Container" child.
//
// Every kind is draggable: a block of any kind moves along its row like the picture blocks, and
// a block's cells must agree.
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <string_view>

namespace Vesk::Quillo {

class ItemTemplate {
public:
    static constexpr std::string_view ContainerName = "Container";

    // The root, named after the kind's class, with its collider and drag mark.
    static Engine::GameObject* Root(std::string_view className, Engine::GameObject* parent);
    // The visuals' parent; with the elastic click animation when the kind has one.
    static Engine::GameObject* Container(Engine::GameObject* root, bool clickAnimation);
    // A child that sorts as one unit (its renderers keep their own orders inside it).
    static Engine::GameObject* Layer(Engine::GameObject* parent, std::string name);
    // A sprite on a child of its own; spriteName may be empty (set later by the kind).
    static Engine::SpriteRenderer* Sprite(Engine::GameObject* parent, std::string name,
                                          const std::string& spriteName, int localOrder = 0, float scale = 1,
                                          bool sortingGroup = false);
    // The picture of a picture tile, inside the frame of its cell.
    static constexpr float PictureScale = 0.6f;
};

} // namespace Vesk::Quillo
