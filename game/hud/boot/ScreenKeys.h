#pragma once
// What the keyboard and the window do to the screens. Escape is the back key: it closes the top
// popup as that popup's own close button, or a tap beside it, would (a popup that offers neither
// stays: the level end waits on its buttons), and with no popup open it pauses a level in play
// as the pause button does. Leaving the window (focus lost, minimised) pauses the level the same
// way; the level controller saves it then as well. The window's close button ends the game.
//
// It sits on top of the screens and the popups because it presses their buttons; the rooms below
// know nothing of keys but the booster keys of a level.
#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "framework/BaseBehaviour.h"

#include <SDL.h>

#include <string>

namespace Vesk::Quillo {

class IWrapper;

class ScreenKeys : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ScreenKeys")

    explicit ScreenKeys(IWrapper& wrapper) : _wrapper(&wrapper) {}

    // Escape's work, as the program's key handler runs it.
    void Back();
    // The window was left: a level in play pauses.
    void Leave();

    // What the program's help says about these keys and the window.
    static std::string Help();

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    void OnAppEvent(const SDL_Event& event);
    // Presses the play screen's pause button when a level is in play with no popup over it.
    void PauseLevel();

    IWrapper* _wrapper;
    Engine::EventToken _appEventToken = 0;
};

} // namespace Vesk::Quillo
