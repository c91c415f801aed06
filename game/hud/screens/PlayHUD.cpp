#include "game/hud/screens/PlayHUD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/UiFactory.h"
#include "game/hud/popups/HudWidgets.h"

namespace Vesk::Quillo {

PlayHUD* PlayHUD::Build(Engine::GameObject* parent) {
    auto* root = Engine::RectTransform::Create("PlayHUD", parent);
    root->Stretch();
    Engine::GameObject* view = &root->GetGameObject();
    Parts parts;
    parts.Pause = HudWidgets::RoundButton(view, "Pause", "IconPause", "Blue", 140);
    parts.Pause->GetComponent<Engine::RectTransform>()->Place({1, 1}, {-100, -110}, {140, 140});
    auto* badge = Engine::UiFactory::CreatePanel(view, "LevelPanel", {320, 110}, "PanelDark");
    badge->GetRectTransform().Place({0.5f, 1}, {0, -110}, {320, 110});
    parts.Level = HudWidgets::Label(&badge->GetGameObject(), "Level", "", 60, Engine::UiFactory::Paper);
    parts.Level->SetBold(true);
    parts.Level->GetRectTransform().Stretch({20, 8}, {-20, -8});
    return view->AddComponent<PlayHUD>(parts);
}

} // namespace Vesk::Quillo
