#include "game/hud/screens/BoardOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "game/data/progress/ILevel.h"
#include "game/hud/popups/HudWidgets.h"

namespace Vesk::Quillo {

namespace {
// The fog sprite's colour where it is densest, at its lower edge.
constexpr Engine::Color FogColor(0.09f, 0.15f, 0.29f, 0.92f);
} // namespace

std::string BoardOverlay::StepsLeftText(int32_t stepsLeft) {
    return stepsLeft <= 0 ? std::string() : "+" + std::to_string(stepsLeft);
}

void BoardOverlay::ShowStepsLeft(Engine::Text* text, const ILevel& level, Engine::Tween& tween) {
    tween.Kill();
    tween = Engine::Tween();
    if (!text) return;
    const LevelProgressData& progress = level.LevelProgress();
    text->SetText(StepsLeftText(progress.Max - progress.Current));
    text->GetTransform().SetLocalScale(Engine::Vector3(StepPopScale, StepPopScale, StepPopScale));
    tween = Engine::Tween::Scale(text, 1.f, StepPopSeconds);
}

Engine::Text* BoardOverlay::BuildStepText(Engine::GameObject* parent) {
    Engine::Text* text = HudWidgets::Label(parent, "StepText", "", 96, Engine::UiFactory::Paper);
    text->SetBold(true);
    text->SetRaycastTarget(false);
    // Under the board until the level is framed; the states move it below the board.
    text->GetRectTransform().Place({0.5f, 0.5f}, {0, -520}, {420, 130});
    return text;
}

Engine::Image* BoardOverlay::BuildFog(Engine::GameObject* parent) {
    auto* rect = Engine::RectTransform::Create("Fog", parent);
    // Its top edge is what the states place; it reaches down past the bottom of the screen.
    rect->SetAnchors({0, 0.5f}, {1, 0.5f});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 900});
    rect->SetAnchoredPosition({0, -200});
    auto* fog = rect->GetGameObject().AddComponent<Engine::Image>();
    fog->SetSprite(Engine::UiFactory::InterfaceSprite("Fog"));
    fog->SetRaycastTarget(false);
    // Below the band the fog goes on at its densest, so no edge shows on a tall screen.
    auto* base = Engine::RectTransform::Create("FogBase", &rect->GetGameObject());
    base->SetAnchors({0, 0}, {1, 0});
    base->SetPivot({0.5f, 1});
    base->SetSizeDelta({0, 2000});
    base->SetAnchoredPosition({0, 1});
    auto* dense = base->GetGameObject().AddComponent<Engine::Image>();
    dense->SetColor(FogColor);
    dense->SetRaycastTarget(false);
    return fog;
}

void BoardOverlay::PlaceUnder(Engine::Transform& stepText, const Engine::Bounds& board) {
    const Engine::Vector3 at = stepText.Position();
    const float y = board.Min().y - StepTextBelow;
    if (at.y != y) stepText.SetPosition(Engine::Vector3(at.x, y, 0));
}

void BoardOverlay::PlaceAbove(Engine::Transform& text, const Engine::Bounds& board) {
    text.SetPosition(Engine::Vector3(text.Position().x, board.Max().y + TextAbove, 0));
}

void BoardOverlay::PlaceFog(Engine::Transform& fog, const Engine::Bounds& board) {
    fog.SetPosition(Engine::Vector3(fog.Position().x, board.Min().y + FogAbove, 0));
    // The canvas stands before the camera: only the fog's own depth is put back on the canvas.
    Engine::Vector3 local = fog.LocalPosition();
    local.z = 0;
    fog.SetLocalPosition(local);
}

} // namespace Vesk::Quillo
