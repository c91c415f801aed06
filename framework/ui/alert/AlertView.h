#pragma once
// The alert toast's panel: an icon, a message and a button over the whole panel, so a tap
// anywhere on it raises Click (the Alert then sends it away).
//
// At creation it takes the button on its own object, or adds one, and turns the button's press
// colouring off: the toast is a notice, not a control. An icon set to nothing hides the icon
// image, so a message without an icon never shows an empty square.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

namespace Vesk::UI {

class AlertView : public UIBaseBehaviour {
public:
    // The game's toast panel (see Build), registered by RegisterTemplate.
    static constexpr std::string_view TemplateName = "AlertView";
    // Where the game's toast rests while hidden: above the top edge of the screen, out of sight.
    static constexpr Engine::Vector2 RestingPosition{0, 170};
    static constexpr Engine::Vector2 Size{960, 200};
    // The slide in and out.
    static constexpr float SlideDuration = 0.4f;

    // Registers TemplateName with the engine's templates, once per process.
    static void RegisterTemplate();
    // The game's toast under parent: a rounded panel anchored to the top centre of its parent at
    // RestingPosition, the icon on its left, the message beside it, and an anchored-position
    // tweener for the slide.
    static Engine::GameObject* Build(Engine::GameObject* parent);

    // The text and image are the view's parts as the scene has them; either may be missing.
    explicit AlertView(Engine::Text* messageText = nullptr, Engine::Image* iconImage = nullptr);

    Engine::Event<> Click;

    std::string Message() const;
    void SetMessage(std::string message);
    std::shared_ptr<Engine::Sprite> Icon() const;
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);

    Engine::Button* Button() const { return _button.Get(); }
    Engine::Text* MessageText() const { return _messageText.Get(); }
    Engine::Image* IconImage() const { return _iconImage.Get(); }

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::Button> _button;
    Engine::EventToken _clickToken = 0;
};

} // namespace Vesk::UI
