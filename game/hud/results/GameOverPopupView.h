#pragma once
// The popup of a lost level: Replay, and a rewarded video that either clears the top rows so the
// level goes on (Continue) or, once the level's continues are used up, moves on to the next level
// (Skip), with a line saying which. The play screen shows it, counts the continues and answers
// the buttons; it has no close button and leaves only through them.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/popups/PopupView.h"
#include "game/hud/popups/RewardedButton.h"

#include <cstdint>
#include <string_view>

namespace Vesk::Quillo {

class GameOverPopupView : public UI::PopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.GameOverPopupView")
    static constexpr std::string_view ContinueTerm = "Want To Continue";
    static constexpr std::string_view SkipTerm = "Skip Level";

    struct Parts {
        Engine::Button* Replay = nullptr;
        RewardedButton* Skip = nullptr;
        RewardedButton* Continue = nullptr;
        Engine::Text* Description = nullptr;
    };
    explicit GameOverPopupView(const Parts& parts)
        : _replayButton(parts.Replay), _skipButton(parts.Skip), _continueButton(parts.Continue),
          _description(parts.Description) {}

    Engine::Button* ReplayButton() const { return _replayButton.Get(); }
    RewardedButton* SkipButton() const { return _skipButton.Get(); }
    RewardedButton* ContinueButton() const { return _continueButton.Get(); }
    Engine::Text* Description() const { return _description.Get(); }

    // count: the continues used on this play screen. Below the configured number of continues the
    // popup offers Continue, from then on Skip.
    void UpdateAppear(int32_t count);

private:
    Engine::Ref<Engine::Button> _replayButton;
    Engine::Ref<RewardedButton> _skipButton;
    Engine::Ref<RewardedButton> _continueButton;
    Engine::Ref<Engine::Text> _description;
};

} // namespace Vesk::Quillo
