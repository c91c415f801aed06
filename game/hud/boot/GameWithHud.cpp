#include "game/hud/boot/GameWithHud.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/core/Canvas.h"
#include "framework/ui/accessory/CounterText.h"
#include "framework/ui/alert/Alert.h"
#include "framework/ui/alert/AlertView.h"
#include "framework/ui/rateus/RateUsEx.h"
#include "framework/ui/rateus/RateUsView.h"
#include "game/hud/boot/ScreenKeys.h"
#include "game/hud/rules/LevelPopupRules.h"
#include "game/hud/screens/PlayHUD.h"
#include "game/hud/tips/TipTemplates.h"
#include "game/hud/tips/TutorialManager.h"
#include "game/play/controller/GameScene.h"

namespace Vesk::Quillo {

namespace {

// Shows what the player must know about the saved progress (a damaged store started afresh, a
// store that cannot save) on the toast, once the screen is up.
class StoreNotices : public Engine::Component {
protected:
    void Update() override {
        // The toast rests where its first frame put it; it is shown from the frame after.
        if (++_frames < 2) return;
        std::string message;
        for (const std::string& notice : Engine::PlayerPrefs::TakeNotices())
            message += (message.empty() ? "" : "\n") + notice;
        if (!message.empty())
            if (auto* alert = Engine::World::FindObjectOfType<UI::Alert>())
                alert->Show(message, AlertType::Warning);
        Engine::Destroy(this);
    }

private:
    int _frames = 0;
};

} // namespace

GameWithHud GameWithHud::Build(const Options& options) {
    GameWithHud scene;
    // The screens start the levels and go on from their ends.
    scene.Game = GameScene::Build({.Play = false});
    TipTemplates::Register();
    scene.Hud = HudScene::Build(options.Reachability);
    // Collected tiles fly to the play screen's counter.
    if (scene.Hud.Play && scene.Hud.Play->Collector())
        scene.Game->SetCollectTarget(&scene.Hud.Play->Collector()->GetGameObject());
    // What the ad rules talk to comes before them: the rate dialog over the popups, the toast
    // over everything (the ad manager the level controller made).
    UI::RateUsEx::Build(&scene.Hud.Canvas->GetGameObject());
    UI::Alert::RegisterTemplates();
    Engine::Templates::Instantiate<UI::Alert>(std::string(UI::Alert::TemplateName));
    scene.Rules = Engine::GameObject::Create("LevelPopupRules")->AddComponent<LevelPopupRules>();
    // The tips learn of levels from their creation on: the manager is there before the first.
    scene.Tips = Engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>(scene.Game);
    auto* locator = Engine::GameObject::Create("Wrapper");
    scene.Locator = locator->AddComponent<Wrapper>(*scene.Game, *scene.Rules);
    scene.Keys = locator->AddComponent<ScreenKeys>(*scene.Locator);
    Engine::GameObject::Create("Store Notices")->AddComponent<StoreNotices>();
    return scene;
}

std::string GameWithHud::KeysHelp() {
    return GameScene::KeysHelp() + ScreenKeys::Help();
}

} // namespace Vesk::Quillo
