/*
 * Loops over its direct children once at creation and hides each one's UI widget, skipping
 * children that have none.
 */
#include "game/hud/states/HUDManager.h"

#include "engine/core/GameObject.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Vesk::Quillo {

void HUDManager::OnCreated() {
    BaseBehaviour::OnCreated();
    Engine::GameObject& object = GetGameObject();
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* view = object.Child(i)->GetComponent<UI::UIBaseBehaviour>()) view->SetVisibility(false);
}

} // namespace Vesk::Quillo
