/*
 * Registers a fallback background cell under the shared name, leaving an existing template in
 * place.
 */
#include "game/board/layout/CellTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace Vesk::Quillo {

void CellTemplate::EnsureRegistered() {
    const std::string name(Name);
    if (Engine::Templates::Has(name)) return;
    // The name is captured by value because the factory can run long after this function's local
    // string is gone.
    Engine::Templates::Register(name, [name](Engine::GameObject* parent) {
        Engine::GameObject* cell = Engine::GameObject::Create(name, parent);
        auto* renderer = cell->AddComponent<Engine::SpriteRenderer>(Engine::Sprite::Load(SpriteName));
        renderer->SetSortingOrder(SortingOrder);
        return cell;
    });
}

} // namespace Vesk::Quillo
