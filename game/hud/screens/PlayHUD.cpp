#include "game/hud/screens/PlayHUD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/localization/LocalizationManager.h"
#include "game/hud/boosterbar/BoosterBarTemplates.h"
#include "game/hud/popups/HudWidgets.h"
#include "game/hud/screens/BoardOverlay.h"
#include "game/hud/screens/PlayTerms.h"

namespace Vesk::Quillo {

namespace {

// A dark pill at the top of the screen holding one counter (its icon on the left when given).
UI::Accessory::CounterText* CounterPanel(Engine::GameObject* view, const std::string& name,
                                         Engine::Vector2 anchor, Engine::Vector2 position,
                                         Engine::Vector2 size, const std::string& icon) {
    auto* panel = Engine::UiFactory::CreatePanel(view, name + "Panel", size, "PanelDark");
    panel->GetRectTransform().Place(anchor, position, size);
    Engine::GameObject* root = &panel->GetGameObject();
    float left = 24;
    if (!icon.empty()) {
        auto* rect = Engine::RectTransform::Create("Icon", root);
        auto* image = rect->GetGameObject().AddComponent<Engine::Image>();
        image->SetSprite(Engine::UiFactory::InterfaceSprite(icon));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        const float side = size.y - 26;
        rect->Place({0, 0.5f}, {20 + side * 0.5f, 2}, {side, side});
        left = 30 + side;
    }
    Engine::Text* text = HudWidgets::Label(root, name, "0", size.y * 0.52f, Engine::UiFactory::Paper);
    text->SetBold(true);
    text->GetRectTransform().Stretch({left, 10}, {-24, -10});
    return text->GetGameObject().AddComponent<UI::Accessory::CounterText>();
}

} // namespace

PlayHUD* PlayHUD::Build(Engine::GameObject* parent) {
    auto* root = Engine::RectTransform::Create("PlayHUD", parent);
    root->Stretch();
    Engine::GameObject* view = &root->GetGameObject();
    Parts parts;
    // Drawn first, so the texts and buttons stay clear of it.
    parts.Fog = BoardOverlay::BuildFog(view);
    parts.StepText = BoardOverlay::BuildStepText(view);

    parts.Collector = CounterPanel(view, "Collector", {0, 1}, {200, -110}, {300, 110}, "IconStar");
    parts.Level = CounterPanel(view, "Level", {0.5f, 1}, {0, -110}, {340, 110}, "");
    parts.Level->SetPrefix(Localization::LocalizationManager::Terms()[PlayTerms::LevelPrefix]);
    parts.Level->Reset();
    // The booster bar along the bottom, room for every booster a level may offer.
    parts.BoosterButtons = BoosterBarTemplates::BuildBar(view);
    constexpr float slots = 4;
    parts.BoosterButtons->RectTransform()->Place(
        {0.5f, 0}, {0, 210},
        {slots * BoosterBarTemplates::ButtonSize + (slots - 1) * BoosterBarTemplates::ButtonSpacing,
         BoosterBarTemplates::ButtonSize});
    parts.Pause = HudWidgets::RoundButton(view, "Pause", "IconPause", "Blue", 140);
    parts.Pause->GetComponent<Engine::RectTransform>()->Place({1, 1}, {-100, -110}, {140, 140});
    return view->AddComponent<PlayHUD>(parts);
}

} // namespace Vesk::Quillo
