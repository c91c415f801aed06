/*
 * Hides the close button on creation and shows it when the countdown completes, so Closed is the
 * only result raised here.
 */
#include "framework/advertisement/DummyInsterstitial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"

namespace Vesk::Advertisement {

void DummyInsterstitial::OnCreated() {
    DummyAdPanel::OnCreated();
    if (Engine::Button* button = CloseButton()) button->GetGameObject().SetActive(false);
}

void DummyInsterstitial::OnCountdownCompleted() {
    if (Engine::Button* button = CloseButton()) button->GetGameObject().SetActive(true);
}

void DummyInsterstitial::CloseButton_Click() {
    Closed.Raise(InterstitialResult::Closed);
    // Listeners get the result before the panel is told to go.
    Destruct();
}

} // namespace Vesk::Advertisement
