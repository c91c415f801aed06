#pragma once
// The game-over popup's videos: "Continue" to go on playing, "Skip" to move on to the next level.
#include "game/data/progress/RewardData.h"

#include <string>
#include <string_view>

namespace Vesk::Quillo {

class GameOverRewardData : public RewardData {
public:
    static constexpr std::string_view Continue = "Continue";
    static constexpr std::string_view Skip = "Skip";

    explicit GameOverRewardData(std::string text) : RewardData(std::move(text)) {}

    // The occasion's text.
    const std::string& Text() const { return *std::any_cast<std::string>(&Data()); }
};

} // namespace Vesk::Quillo
