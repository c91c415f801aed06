#pragma once
// The difficulty curve of the authored levels: ranges of level IDs, each with the board shapes it
// cycles through, the difficulty rows it cycles through, the picture density and the step goal
// rising linearly from the range's first level to its last, how often a level plays always-up,
// the mandatory height, and the band of bot survival rates its levels are tuned into.
//
//   {"Ranges": [{"From": 1, "To": 5, "Shapes": ["Grid8x6"], "Difficulties": [0],
//                "ImageDensity": [3, 4], "Steps": [6, 10], "AlwaysUpEvery": 0,
//                "MandatoryHeight": 2, "Survival": [0.9, 1.0]}, ...]}
//
// The ranges must cover the levels they are asked for, one after another without gaps or overlaps.
#include "engine/json/Json.h"
#include "game/board/layout/GridType.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vesk::Quillo::Levels {

class CurveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LevelRange {
    int32_t From = 1;
    int32_t To = 1;
    std::vector<GridType> Shapes;
    std::vector<int32_t> Difficulties;
    int32_t MinImageDensity = 6;
    int32_t MaxImageDensity = 6;
    int32_t MinSteps = 10;
    int32_t MaxSteps = 10;
    // Every n-th level of the range (counted from its first) plays always-up; 0 never.
    int32_t AlwaysUpEvery = 0;
    int32_t MandatoryHeight = 2;
    float MinSurvival = 0;
    float MaxSurvival = 1;
};

// What the curve asks of one level.
struct LevelSpec {
    int32_t ID = 1;
    GridType Shape = GridType::Grid10x8;
    int32_t Difficulty = 0;
    int32_t ImageDensity = 6;
    int32_t Steps = 10;
    bool AlwaysUp = false;
    int32_t MandatoryHeight = 2;
    float MinSurvival = 0;
    float MaxSurvival = 1;
};

class LevelCurve {
public:
    std::vector<LevelRange> Ranges;

    // Throws CurveError naming the range and key that is wrong.
    static LevelCurve Parse(const Engine::Json& json);
    static LevelCurve Load(const std::filesystem::path& path);

    // Throws CurveError when no range holds the ID.
    LevelSpec SpecOf(int32_t id) const;
    // Throws CurveError unless the ranges run from first one after another to last or beyond.
    void CheckCovers(int32_t first, int32_t last) const;
};

} // namespace Vesk::Quillo::Levels
