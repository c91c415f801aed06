#pragma once
// The judge that plays: each candidate is played a few times by a bot on the fixed 1/60 s clock,
// through the game's own level building (board container, goals, game mode) and its own drag,
// with pointer presses injected as a player's finger would make them. The bot sets off any
// special item on the board, else takes the slide that makes the largest group of one picture
// where the block comes to rest (a match first, a lower resting place next), now and then a random
// slide instead (a seeded choice per play, so plays differ and every run repeats), and counts a
// level won when the game mode completes it with success.
//
// It needs the packaged data folder of a build (sprites and picture sets) and opens a preference
// store of its own in a temporary folder, so the player's store is never touched.
#include "tools/levels/SeedJudge.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Vesk::Quillo::Levels {

class BotSeedJudge : public ISeedJudge {
public:
    static constexpr std::string_view MethodName = "bot";
    // One slide in this many is a random one.
    static constexpr int32_t RandomSlideOdds = 6;
    // A play that runs longer than this is a loss (a board the bot cannot move on).
    static constexpr int32_t MaxMoves = 600;
    static constexpr float MaxSeconds = 3600;

    struct Play {
        bool Won = false;
        int32_t Moves = 0;
    };

    explicit BotSeedJudge(int32_t tries);
    ~BotSeedJudge() override;
    BotSeedJudge(const BotSeedJudge&) = delete;
    BotSeedJudge& operator=(const BotSeedJudge&) = delete;

    std::string_view Method() const override { return MethodName; }
    // Candidates that fail the static checks are not played.
    SeedTrial Judge(const LevelData& level, const LevelRows& rows) override;

    // One play of the level from a fresh world; playSeed drives the bot's choices.
    Play PlayOnce(const LevelData& level, int32_t playSeed);

private:
    int32_t _tries;
    std::filesystem::path _folder;
};

} // namespace Vesk::Quillo::Levels
