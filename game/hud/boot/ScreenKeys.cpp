/*
 * Turns Escape and the loss of the window's focus into presses of buttons already on screen. Both
 * first look at the popup stack: an open popup takes Escape and keeps the level from being paused,
 * and without one the pause button is pressed if the HUD is in its play state.
 */
#include "game/hud/boot/ScreenKeys.h"

#include "engine/app/App.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/hud/popups/ClosedPopupView.h"
#include "game/hud/screens/HUDPlayResumeState.h"
#include "game/hud/screens/PlayHUD.h"
#include "game/hud/states/IWrapper.h"

namespace Vesk::Quillo {

namespace {

// The popup stack when it holds a popup.
UI::PopupManager* OpenPopups() {
    UI::PopupManager* popups = UI::PopupManager::Instance();
    return popups && !popups->GetPopups().empty() ? popups : nullptr;
}

void Press(Engine::Button* button) {
    if (button) button->Press(); // pressing honours the button's own state, as a click does
}

} // namespace

void ScreenKeys::OnCreated() {
    BaseBehaviour::OnCreated();
    // The escape handler is not taken back at teardown, so it holds a Ref and does nothing once
    // this object is gone.
    Engine::Ref<ScreenKeys> self(this);
    Engine::App::SetEscapeHandler([self] {
        if (ScreenKeys* keys = self.Get()) keys->Back();
    });
    _appEventToken = Engine::App::EventReceived().Add([this](const SDL_Event& event) { OnAppEvent(event); });
}

void ScreenKeys::OnTeardown() {
    // The listener captured a bare this, so it must be removed before the object goes.
    Engine::App::EventReceived().Remove(_appEventToken);
    BaseBehaviour::OnTeardown();
}

void ScreenKeys::OnAppEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        Leave();
}

void ScreenKeys::Back() {
    if (UI::PopupManager* popups = OpenPopups()) {
        auto* top = dynamic_cast<ClosedPopupView*>(popups->GetPopups().back());
        // A top popup of another class, or one whose close button is absent or disabled, falls
        // through to the glass behind it.
        if (Engine::Button* close = top ? top->CloseButton() : nullptr; close && close->IsInteractable()) {
            close->Press();
            return;
        }
        // A tap beside the popup closes it only when it was shown closable so.
        if (Engine::Image* glass = popups->Glass()) Press(glass->GetComponent<Engine::Button>());
        // Returns even if nothing was pressed, so Escape does not pause a level beneath an open
        // popup.
        return;
    }
    PauseLevel();
}

void ScreenKeys::Leave() {
    if (!OpenPopups()) PauseLevel();
}

void ScreenKeys::PauseLevel() {
    IHUDManager* hud = _wrapper->HUD();
    // Another HUD state makes the cast null, and there is no level to pause.
    auto* play = hud ? dynamic_cast<HUDPlayResumeState*>(hud->State()) : nullptr;
    if (!play) return;
    Press(play->View()->PauseButton());
}

std::string ScreenKeys::Help() {
    return "  Escape                 pause the level, or close the popup on top\n"
           "Leaving the window pauses the level; its close button ends the game.\n";
}

} // namespace Vesk::Quillo
