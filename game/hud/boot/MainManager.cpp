/*
 * Applies the settings that hold for the whole run, then asks for the next scene.
 */
#include "game/hud/boot/MainManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/SystemInfo.h"
#include "framework/localization/LocalizationManager.h"

namespace Vesk::Quillo {

void MainManager::OnCreated() {
    BaseBehaviour::OnCreated();
    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    Engine::DontDestroyOnLoad(&GetGameObject());
    Localization::LocalizationManager::Terms().SetCurrentLanguage(Engine::SystemInfo::Language());
    const Engine::Scene* active = Engine::SceneManager::ActiveScene();
    // Boot is added first and has index 0, so this loads 1, the game scene; 1 is also the choice
    // when no scene is active.
    Engine::SceneManager::LoadScene(active ? active->BuildIndex() + 1 : 1);
}

} // namespace Vesk::Quillo
