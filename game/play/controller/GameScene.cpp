#include "game/play/controller/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/ConfettiManager.h"
#include "framework/media/AudioManager.h"
#include "framework/media/AudioView.h"
#include "framework/media/GameAudioModel.h"
#include "framework/vibration/VibrationManager.h"
#include "game/board/container/ItemTemplates.h"
#include "game/board/layout/LayoutSettings.h"
#include "game/play/boosters/BoosterKeys.h"
#include "game/play/controller/PlayTemplates.h"

namespace Vesk::Quillo {

namespace {

// Behind the board: the deep blue of an evening sky.
const Engine::Color SkyColor = Engine::Color::FromBytes(0x22, 0x2B, 0x4F);
// How far below the top of the view collectables fly to (the score's place on the screen to come).
constexpr float CollectTargetDrop = 0.55f;

// Keeps the collect target at the top centre of the view of each level's framing.
class CollectTargetPlace : public BaseBehaviour {
protected:
    void OnLateFrame() override {
        BaseBehaviour::OnLateFrame();
        GetTransform().SetPosition(
            Engine::Vector3(0, LayoutSettings::OrthographicSize() - CollectTargetDrop, 0));
    }
};

} // namespace

GameManager* GameScene::Build(const Options& options) {
    Engine::Time::SetTargetFrameRate(60);
    ItemTemplates::EnsureRegistered();
    PlayTemplates::EnsureRegistered();
    Engine::Input::EnsureInstalled();

    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, GameManager::PlayingCameraZ});
    cameraObject->AddComponent<Engine::Camera>()->SetBackgroundColor(SkyColor);

    // The scene's services come first: the controller's wrappers find them when it is made.
    Engine::GameObject::Create("Audio")->AddComponent<Media::AudioManager>(GameAudioModel::Create());
    Engine::GameObject::Create("Vibration")->AddComponent<Vibration::VibrationManager>();
    Engine::GameObject::Create("Confetti")
        ->AddComponent<ConfettiManager>()
        ->SetTemplates(PlayTemplates::ConfettiTemplates());

    auto* collectSpot = Engine::GameObject::Create("Collect Spot");
    collectSpot->AddComponent<CollectTargetPlace>();
    auto* collectTarget = Engine::GameObject::Create("Collect Target", collectSpot);

    auto* object = Engine::GameObject::Create("GameManager");
    auto* manager = object->AddComponent<GameManager>();
    manager->SetCollectTarget(collectTarget);
    auto* keys = object->AddComponent<BoosterKeys>();
    Engine::Ref<GameManager> held(manager);
    keys->Manager = [held]() -> BoosterManager* {
        GameManager* live = held.Get();
        return live && live->IsPlaying() ? &live->GetBoosterManager() : nullptr;
    };

    if (options.Play) manager->Play();
    return manager;
}

std::string GameScene::KeysHelp() {
    return "Playing:\n"
           "  mouse                  drag a block along its row and let go\n" +
           BoosterKeys::Help();
}

} // namespace Vesk::Quillo
