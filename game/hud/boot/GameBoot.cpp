#include "game/hud/boot/GameBoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/localization/LocalizationManager.h"
#include "game/board/planner/RandomLevel.h"
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/rewards/EndOfLevelRewards.h"
#include "game/hud/boot/BootScene.h"
#include "game/hud/boot/MainManager.h"
#include "game/play/boosters/BoosterData.h"
#include "game/play/controller/GameScene.h"

namespace Vesk::Quillo {

namespace {

// Reads every packaged data file the game runs on at the start: a damaged or mistaken file is
// then named in the log when the program starts, not when a screen first needs it, and the game
// goes on with the code's defaults in its place.
void LoadPackagedData() {
    GameConfiguration::Instance();
    Localization::LocalizationManager::Terms();
    AssetDataManager::Data();
}

} // namespace

void GameBoot::Start(const Options& options) {
    // Before anything reads the player's level: levels beyond the files (or whose file cannot be
    // read) are generated, and levels without rewards of their own take the reward table's.
    RandomLevel::Install();
    EndOfLevelRewards::Install();
    LoadPackagedData();
    // The booster classes for the data room, and the stock that booster rewards add to.
    BoosterData::Install();

    auto script = options.Script;
    Engine::SceneManager::AddScene(std::string(BootScene::Name), [script] {
        MainManager* main = BootScene::Build();
        if (script) main->GetGameObject().AddComponent<ScriptedPointer>(*script);
    });
    auto scene = options.Scene;
    Engine::SceneManager::AddScene(std::string(GameScene::Name), [scene] { GameWithHud::Build(scene); });
    Engine::SceneManager::LoadSceneImmediate(0);
}

} // namespace Vesk::Quillo
