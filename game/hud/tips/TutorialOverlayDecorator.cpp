/*
 * Hands text and placement calls to the inner bubble and raises the bubble's click again as its
 * own, so listeners need only the wrapper. Without a bubble the calls do nothing and the text
 * reads as empty.
 */
#include "game/hud/tips/TutorialOverlayDecorator.h"

namespace Vesk::Quillo {

void TutorialOverlayDecorator::OnCreated() {
    BaseBehaviour::OnCreated();
    if (TutorialOverlay* overlay = _tutorialOverlay.Get())
        _clickToken = overlay->Click().Add([this] { _click.Raise(); });
}

std::string TutorialOverlayDecorator::Text() const {
    TutorialOverlay* overlay = _tutorialOverlay.Get();
    return overlay ? overlay->Text() : std::string();
}

void TutorialOverlayDecorator::SetText(const std::string& text) {
    if (TutorialOverlay* overlay = _tutorialOverlay.Get()) overlay->SetText(text);
}

void TutorialOverlayDecorator::SetPivotX(Engine::Vector3 position) {
    if (TutorialOverlay* overlay = _tutorialOverlay.Get()) overlay->SetPivotX(position);
}

void TutorialOverlayDecorator::UpdateView(Engine::Vector3 position) {
    if (TutorialOverlay* overlay = _tutorialOverlay.Get()) overlay->UpdateView(position);
}

void TutorialOverlayDecorator::OnTeardown() {
    BaseBehaviour::OnTeardown();
    if (TutorialOverlay* overlay = _tutorialOverlay.Get()) {
        // The handler captures this wrapper, so it comes off before the bubble is destructed;
        // clearing the ref afterwards turns later calls into no-ops.
        overlay->Click().Remove(_clickToken);
        overlay->Destruct();
    }
    _clickToken = 0;
    _tutorialOverlay = nullptr;
}

} // namespace Vesk::Quillo
