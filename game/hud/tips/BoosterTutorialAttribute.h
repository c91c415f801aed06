#pragma once
// The tip of a booster: its button on the booster bar is lifted over the tip's overlay, glows, and
// a bubble points at it while the framework's timers stand still. Only a press of the button ends
// the tip (the press runs the booster as usual); a tap on the bubble only puts the bubble away.
// When the button goes before it is pressed, the tip ends unshown.
#include "engine/core/Ref.h"
#include "game/hud/boosterbar/BoosterButton.h"
#include "game/hud/tips/BoosterTutorialGlow.h"
#include "game/hud/tips/TipTargetWatch.h"
#include "game/hud/tips/TutorialAttribute.h"

#include <cstdint>

namespace Vesk::Quillo {

class BoosterTutorialAttribute : public TutorialAttribute {
public:
    static constexpr int32_t TipOrder = 102;
    static constexpr std::string_view GlowTemplate = "BoosterTutorialGlow";

    // The scene's button of the tip's class, or null when none is on the screen.
    using FindButton = BoosterButton<void>* (*)();

    BoosterTutorialAttribute(std::string_view type, std::string_view localizationKey, FindButton findButton)
        : TutorialAttribute(type, localizationKey), _findButton(findButton) {}
    ~BoosterTutorialAttribute() override;

    BoosterTutorialGlow* Glow() const { return _glow.Get(); }
    BoosterButton<void>* Button() const { return _button.Get(); }

protected:
    void OnExecute(const TipTarget& data) override;

private:
    void Button_Click();
    void Button_Gone();
    // Lets go of the button, the glow and the watch; the timers run again unless the game is paused.
    void Release();

    FindButton _findButton = nullptr;
    Engine::Ref<BoosterButton<void>> _button;
    Engine::Ref<BoosterTutorialGlow> _glow;
    Engine::Ref<TipTargetWatch> _watch;
    Engine::EventToken _clickToken = 0;
    Engine::EventToken _goneToken = 0;
};

} // namespace Vesk::Quillo
