#include "game/hud/screens/HudScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/hud/boosterbar/BoosterBarTemplates.h"
#include "game/hud/chooser/ChooserTemplates.h"
#include "game/hud/popups/HudPopupTemplates.h"
#include "game/hud/results/ResultPopupTemplates.h"
#include "game/hud/screens/ConnectionManager.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/PlayHUD.h"
#include "game/hud/screens/TutorialHUD.h"
#include "game/hud/states/HUDManager.h"

#include <memory>

namespace Vesk::Quillo {

HudScene HudScene::Build(std::function<bool()> probe) {
    HudPopupTemplates::Register();
    BoosterBarTemplates::Register();
    ChooserTemplates::Register();
    ResultPopupTemplates::Register();
    HudScene scene;
    scene.Canvas = Engine::UiFactory::CreateCanvas("HUD Canvas", 10);
    scene.Canvas->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceCamera);
    Engine::GameObject* root = &scene.Canvas->GetGameObject();

    // The views exist before the HUD manager so that it hides every one of them at creation.
    auto* hud = Engine::RectTransform::Create("HUD", root);
    hud->Stretch();
    scene.Hud = &hud->GetGameObject();
    scene.Menu = MenuHUD::Build(scene.Hud);
    scene.Play = PlayHUD::Build(scene.Hud);
    scene.Tutorial = TutorialHUD::Build(scene.Hud);
    scene.Hud->AddComponent<HUDManager>();

    auto* popups = Engine::RectTransform::Create("Popups", root);
    popups->Stretch();
    auto model = std::make_shared<UI::PopupModel>();
    model->GlassColor = Engine::Color(0.05f, 0.08f, 0.2f, 0.55f);
    scene.Popups = popups->GetGameObject().AddComponent<UI::PopupManager>(model);

    scene.Connection =
        Engine::GameObject::Create("Connection", root)->AddComponent<ConnectionManager>(std::move(probe));
    return scene;
}

} // namespace Vesk::Quillo
