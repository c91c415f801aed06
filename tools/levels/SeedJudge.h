#pragma once
// The tuning stage of the level generator: a judge looks at one candidate of a level (its
// definition with a seed, and the rows the game will raise from it) and says whether it can be
// played and, when it plays it, how often it was survived. The generator keeps the first
// candidate whose survival rate lies in the curve's band for the level, or the nearest one.
#include "game/data/progress/LevelData.h"
#include "tools/levels/LevelRows.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vesk::Quillo::Levels {

struct SeedTrial {
    // Passed the checks every level must pass (rows planned whole, a first board to play on).
    bool Playable = false;
    // Plays of the candidate and how many of them were won; both 0 for a judge that does not play.
    int32_t Wins = 0;
    int32_t Tries = 0;
    // Mean moves of the plays (0 without plays).
    float Moves = 0;
    // The judge's method (filled in by the generator).
    std::string Method;
    // Why the candidate was not playable, or what the judge noticed.
    std::string Note;

    bool Played() const { return Tries > 0; }
    float Survival() const { return Tries > 0 ? static_cast<float>(Wins) / static_cast<float>(Tries) : 0.f; }
};

class ISeedJudge {
public:
    virtual ~ISeedJudge() = default;
    // A word for the report: how this judge chose.
    virtual std::string_view Method() const = 0;
    virtual SeedTrial Judge(const LevelData& level, const LevelRows& rows) = 0;
};

} // namespace Vesk::Quillo::Levels
