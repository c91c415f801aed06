/*
 * Fills the popup from its two untyped parameters and gives access to its label. Each widget is
 * looked up through its Ref when needed, and one that is gone is skipped.
 */
#include "game/hud/boosterbar/TreasureBoosterPopupView.h"

#include "game/data/rewards/LevelRewardType.h"
#include "game/data/rewards/LevelRewards.h"

#include <cstdint>
#include <stdexcept>

namespace Vesk::Quillo {

void TreasureBoosterPopupView::Initialize(std::vector<std::any> parameters) {
    if (parameters.size() < 2)
        throw std::invalid_argument("TreasureBoosterPopupView takes the amount won and its reward type.");
    // any_cast wants exactly int32_t, so a long throws. Both casts precede the widget changes, so
    // a bad call leaves icon and count as they were.
    const auto amount = std::any_cast<int32_t>(parameters[0]);
    const auto type = std::any_cast<LevelRewardType>(parameters[1]);
    if (Engine::Image* image = _image.Get()) image->SetSprite(LevelRewards::Instance().GetSprite(type));
    if (Engine::Text* count = _count.Get()) count->SetText(std::string(CountPrefix) + std::to_string(amount));
}

std::string TreasureBoosterPopupView::Text() const {
    const Engine::Text* text = _text.Get();
    return text ? text->GetText() : std::string();
}

void TreasureBoosterPopupView::SetText(std::string text) {
    if (Engine::Text* label = _text.Get()) label->SetText(std::move(text));
}

} // namespace Vesk::Quillo
