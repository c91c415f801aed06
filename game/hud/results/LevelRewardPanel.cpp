/*
 * Shows a reward count with its prefix and plays the squeeze that marks a change.
 */
#include "game/hud/results/LevelRewardPanel.h"

#include "engine/core/GameObject.h"

#include <string>

namespace Vesk::Quillo {

void LevelRewardPanel::SetCount(int32_t count) {
    _count = count;
    if (Engine::Text* text = _text.Get()) text->SetText(std::string(CountPrefix) + std::to_string(count));
}

void LevelRewardPanel::Hint() {
    // Only a tween that is active but not playing is killed here; one still playing merely loses
    // its handle and runs on.
    if (_tweener.IsActive() && !_tweener.IsPlaying()) _tweener.Kill(false);
    _tweener.Reset();
    _tweener = Engine::Tween::Scale(&GetGameObject(), HintScale, HintSeconds)
                   .SetEase(Engine::Ease::InBounce)
                   .SetLoops(2, Engine::LoopType::Yoyo);
}

void LevelRewardPanel::OnTeardown() {
    // Stops the held tween before the panel goes.
    _tweener.Kill(false);
    UI::UIBaseBehaviour::OnTeardown();
}

} // namespace Vesk::Quillo
