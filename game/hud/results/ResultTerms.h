#pragma once
// Every localization term the success and game-over popups show. Each must be in the packaged
// localization asset in every language it offers.
#include "game/hud/results/GameOverPopupView.h"

#include <array>
#include <string_view>

namespace Vesk::Quillo::ResultTerms {

inline constexpr std::string_view LevelComplete = "Level Complete";
inline constexpr std::string_view GameOver = "Game Over";
inline constexpr std::string_view Collected = "Tiles Collected";
inline constexpr std::string_view Replay = "Replay";
inline constexpr std::string_view Next = "Next Level";
inline constexpr std::string_view Continue = "Continue";
inline constexpr std::string_view Skip = "Skip";
inline constexpr std::string_view TreasureInfo = "Treasure Info";
inline constexpr std::string_view WantToContinue = GameOverPopupView::ContinueTerm;
inline constexpr std::string_view SkipLevel = GameOverPopupView::SkipTerm;

inline constexpr std::array<std::string_view, 10> All{
    LevelComplete, GameOver, Collected, Replay, Next, Continue, Skip, TreasureInfo, WantToContinue, SkipLevel,
};

} // namespace Vesk::Quillo::ResultTerms
