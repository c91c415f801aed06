/*
 * Makes one explosion of the current kind per position, from the template of the kind's name or,
 * failing that, from an empty object.
 */
#include "game/board/effects/ExplodeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/board/effects/EffectTemplates.h"

#include <string>

namespace Vesk::Quillo {

ExplodeManager::ExplodeManager() {
    EffectTemplates::EnsureRegistered();
}

// Until this is called the kind is the plain Explode; ExplodeType::Default switches it to
// StarExplode.
void ExplodeManager::SetExplodeType(ExplodeType type) {
    ExplodeItemType = Engine::GetEnumEntry(type).Info;
}

std::vector<BaseExplode*> ExplodeManager::Explode(const std::vector<Engine::Vector3>& positions) {
    std::vector<BaseExplode*> made;
    const std::string name(ExplodeItemType.Name);
    for (const Engine::Vector3& position : positions) {
        BaseExplode* explode = nullptr;
        if (Engine::GameObject* object = Engine::Templates::Instantiate(name)) {
            for (BaseExplode* found : object->GetComponents<BaseExplode>())
                if (ExplodeItemType.Is(*found)) explode = found;
            // An object without the wanted component is removed at once, and the null pointer
            // leads to the fallback below.
            if (!explode) Engine::DestroyImmediate(object);
        }
        if (!explode) explode = ExplodeItemType.Add(*Engine::GameObject::Create(name));
        explode->GetTransform().SetPosition(position);
        made.push_back(explode);
    }
    // In the order of positions, duplicates included. The explosions remove themselves, so the
    // pointers must not be kept for long.
    return made;
}

} // namespace Vesk::Quillo
