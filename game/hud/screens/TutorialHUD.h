#pragma once
// The screen over the scripted tutorial level: the steps still to survive under the board, a line
// of guidance above it, the fog band, and the Skip button that the tutorial state shows once
// both scripted drags are made. Skip stands out at 1.1 of its size.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Vesk::Quillo {

class TutorialHUD : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.TutorialHUD")
    static constexpr float SkipScale = 1.1f;

    struct Parts {
        Engine::Button* Skip = nullptr;
        Engine::Text* StepText = nullptr;
        Engine::Text* TutorialText = nullptr;
        Engine::Image* Fog = nullptr;
    };
    explicit TutorialHUD(const Parts& parts)
        : _skipButton(parts.Skip), _stepText(parts.StepText), _tutorialText(parts.TutorialText),
          _fog(parts.Fog) {}

    // The view in the game's look, as the last child of parent.
    static TutorialHUD* Build(Engine::GameObject* parent);

    Engine::Button* SkipButton() const { return _skipButton.Get(); }
    Engine::Text* StepText() const { return _stepText.Get(); }
    Engine::Text* TutorialText() const { return _tutorialText.Get(); }
    Engine::Image* Fog() const { return _fog.Get(); }

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<Engine::Text> _stepText;
    Engine::Ref<Engine::Text> _tutorialText;
    Engine::Ref<Engine::Image> _fog;
};

} // namespace Vesk::Quillo
