#pragma once
// The pieces the HUD's screens and popups are built from, in the game's look: round icon
// buttons with a caption under them, icon switches, titled popup panels with a close button.
// Sizes are canvas units of the 1080 x 1920 reference layout.
#include "engine/core/Math.h"
#include "engine/ui/widgets/UiFactory.h"

#include <string>
#include <string_view>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
} // namespace Engine

namespace Vesk::Quillo::HudWidgets {

// A localization term in the language in use.
std::string Term(std::string_view key);
// Every popup pops in: a quick out-back grow from the closable base's 80 %.
inline constexpr float PopInSeconds = 0.25f;
void AddPopIn(Engine::GameObject* root);
// A picture that keeps its aspect and lets presses through.
Engine::Image* Picture(Engine::GameObject* parent, const std::string& name, const std::string& sprite);
// A round button (ButtonRound<Colour>) with a white icon; caption under it when not empty.
Engine::Button* RoundButton(Engine::GameObject* parent, const std::string& name, const std::string& icon,
                            const std::string& colour, float size, const std::string& caption = {});
// A switch drawn as a round button showing onIcon while off and offIcon while on (the toggle's
// target graphic and check graphic), with a ToggleGraphicSwap keeping one of them shown.
Engine::Toggle* IconToggle(Engine::GameObject* parent, const std::string& name,
                           const std::string& offStateIcon, const std::string& onStateIcon, float size);
// A popup's panel with its header ribbon and title; the close button at its top right when asked.
struct PopupFrame {
    Engine::GameObject* Root = nullptr; // full-screen rectangle carrying the popup component
    Engine::Image* Panel = nullptr;
    Engine::Text* Title = nullptr;
    Engine::Button* Close = nullptr;
};
PopupFrame Popup(Engine::GameObject* parent, const std::string& name, Engine::Vector2 size,
                 const std::string& title, bool closeButton);
// A text in one line that shrinks to fit its box.
Engine::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text, float size,
                    Engine::Color colour = Engine::UiFactory::Ink);

} // namespace Vesk::Quillo::HudWidgets
