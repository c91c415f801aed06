#pragma once
// The screen over a level in play: the level number at the top and the pause button.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Vesk::Quillo {

class PlayHUD : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.PlayHUD")

    struct Parts {
        Engine::Button* Pause = nullptr;
        Engine::Text* Level = nullptr;
    };
    explicit PlayHUD(const Parts& parts) : _pauseButton(parts.Pause), _levelText(parts.Level) {}

    static PlayHUD* Build(Engine::GameObject* parent);

    Engine::Button* PauseButton() const { return _pauseButton.Get(); }
    Engine::Text* LevelText() const { return _levelText.Get(); }

private:
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::Text> _levelText;
};

} // namespace Vesk::Quillo
