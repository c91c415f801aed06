#include "game/hud/screens/TutorialHUD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/localization/LocalizationManager.h"
#include "game/hud/popups/HudWidgets.h"
#include "game/hud/screens/BoardOverlay.h"
#include "game/hud/screens/PlayTerms.h"

namespace Vesk::Quillo {

namespace {

using HudWidgets::Term;
} // namespace

void TutorialHUD::OnCreated() {
    UI::UIBaseBehaviour::OnCreated();
    if (Engine::Button* skip = _skipButton.Get())
        skip->GetTransform().SetLocalScale(Engine::Vector3(SkipScale, SkipScale, SkipScale));
}

TutorialHUD* TutorialHUD::Build(Engine::GameObject* parent) {
    auto* root = Engine::RectTransform::Create("TutorialHUD", parent);
    root->Stretch();
    Engine::GameObject* view = &root->GetGameObject();
    Parts parts;
    parts.Fog = BoardOverlay::BuildFog(view);
    parts.StepText = BoardOverlay::BuildStepText(view);

    // The guidance sits above the board once the level is framed; until then near the top.
    parts.TutorialText =
        HudWidgets::Label(view, "TutorialText", Term(PlayTerms::TutorialText), 60, Engine::UiFactory::Paper);
    parts.TutorialText->SetBold(true);
    parts.TutorialText->SetRaycastTarget(false);
    parts.TutorialText->GetRectTransform().Place({0.5f, 0.5f}, {0, 560}, {1000, 110});

    parts.Skip = Engine::UiFactory::CreateButton(view, "Skip", Term(PlayTerms::SkipTutorial),
                                                 Engine::UiFactory::ButtonColor::Orange, {340, 130});
    parts.Skip->GetComponent<Engine::RectTransform>()->Place({1, 1}, {-220, -120}, {340, 130});
    return view->AddComponent<TutorialHUD>(parts);
}

} // namespace Vesk::Quillo
