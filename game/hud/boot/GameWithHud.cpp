#include "game/hud/boot/GameWithHud.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/store/PreferenceStore.h"
#include "framework/ui/alert/Alert.h"
#include "framework/ui/alert/AlertView.h"
#include "game/hud/boot/AdLevelPopupRules.h"
#include "game/hud/boot/ScreenKeys.h"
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
            if (auto* alert = Engine::Templates::Instantiate<UI::Alert>(std::string(UI::Alert::TemplateName)))
                alert->Show(message, AlertType::Warning);
        Engine::Destroy(this);
    }

private:
    int _frames = 0;
};

} // namespace

GameWithHud GameWithHud::Build(const Options& options) {
    GameWithHud scene;
    // The screens start the levels; until they go on from a level's end themselves, the scene
    // does.
    scene.Game = GameScene::Build({.Play = false, .GoOn = true});
    scene.Hud = HudScene::Build(options.Reachability);
    scene.Rules = Engine::GameObject::Create("Level Popup Rules")->AddComponent<AdLevelPopupRules>();
    auto* locator = Engine::GameObject::Create("Wrapper");
    scene.Locator = locator->AddComponent<Wrapper>(*scene.Game, *scene.Rules);
    scene.Keys = locator->AddComponent<ScreenKeys>(*scene.Locator);
    UI::Alert::RegisterTemplates();
    Engine::GameObject::Create("Store Notices")->AddComponent<StoreNotices>();
    return scene;
}

std::string GameWithHud::KeysHelp() {
    return GameScene::KeysHelp() + ScreenKeys::Help();
}

} // namespace Vesk::Quillo
