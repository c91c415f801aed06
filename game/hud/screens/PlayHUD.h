#pragma once
// The screen over a level in play: the pause button, the tiles collected and the level number
// along the top, the steps still to survive under the board and the fog band over its lower
// rows, and the booster bar along the bottom. It has no behaviour of its own: the play and
// resume states drive it.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/accessory/CounterText.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"
#include "game/hud/boosterbar/BoosterButtons.h"

namespace Engine {
class GameObject;
}

namespace Vesk::Quillo {

class PlayHUD : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.PlayHUD")

    struct Parts {
        Engine::Button* Pause = nullptr;
        Quillo::BoosterButtons* BoosterButtons = nullptr;
        UI::Accessory::CounterText* Collector = nullptr;
        UI::Accessory::CounterText* Level = nullptr;
        Engine::Text* StepText = nullptr;
        Engine::Image* Fog = nullptr;
    };
    explicit PlayHUD(const Parts& parts)
        : _pauseButton(parts.Pause), _boosterButtons(parts.BoosterButtons), _collector(parts.Collector),
          _level(parts.Level), _stepText(parts.StepText), _fog(parts.Fog) {}

    // The view in the game's look, as the last child of parent.
    static PlayHUD* Build(Engine::GameObject* parent);

    Engine::Button* PauseButton() const { return _pauseButton.Get(); }
    Quillo::BoosterButtons* BoosterButtons() const { return _boosterButtons.Get(); }
    UI::Accessory::CounterText* Collector() const { return _collector.Get(); }
    UI::Accessory::CounterText* Level() const { return _level.Get(); }
    Engine::Text* StepText() const { return _stepText.Get(); }
    Engine::Image* Fog() const { return _fog.Get(); }

private:
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Quillo::BoosterButtons> _boosterButtons;
    Engine::Ref<UI::Accessory::CounterText> _collector;
    Engine::Ref<UI::Accessory::CounterText> _level;
    Engine::Ref<Engine::Text> _stepText;
    Engine::Ref<Engine::Image> _fog;
};

} // namespace Vesk::Quillo
