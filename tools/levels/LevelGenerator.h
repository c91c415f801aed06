#pragma once
// Writes the authored levels: each level's definition from the curve, its seed chosen among a few
// candidates by a judge, and, for a level that brings in tile kinds no earlier level had, the
// planned row that shows the first of them moved to the first step (and the first row to that
// row's step), kept in the companion file as authored rows. The same curve, configuration and
// judge always give the same files.
#include "game/data/progress/LevelData.h"
#include "tools/levels/LevelCurve.h"
#include "tools/levels/SeedJudge.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Quillo::Levels {

struct GeneratedLevel {
    LevelData Level;
    LevelSpec Spec;
    SeedTrial Trial;
    // Which candidate seed was kept (0 is the level's ID).
    int32_t Candidate = 0;
    // The tile kinds (record class names) the level brings in.
    std::vector<std::string> NewKinds;
};

class LevelGenerator {
public:
    static constexpr int32_t FirstLevel = 1;
    static constexpr int32_t LastLevel = 500;
    static constexpr std::string_view ReportName = "LevelReport.txt";
    // The scripted tutorial level plays this difficulty row before level 1.
    static constexpr int32_t TutorialDifficulty = 0;

    LevelGenerator(LevelCurve curve, ISeedJudge& judge, int32_t candidates);

    // Candidate k's seed: the ID for k = 0, then steps of a large prime away from it.
    static int32_t CandidateSeed(int32_t id, int32_t candidate);
    // The definition the curve asks for, with the given seed and no authored rows.
    static LevelData Definition(const LevelSpec& spec, int32_t seed);
    // The record classes of the cells of every block kind of a difficulty's configured row.
    static std::set<std::string> KindsOf(int32_t difficulty);

    // The tile kinds a level brings in: those of its difficulty row that neither the tutorial nor
    // any earlier level had.
    std::set<std::string> NewKindsOf(int32_t id) const;
    // A level as Generate leaves it when the given candidate was kept with the given trial (for
    // runs split over several processes, which hand back only their choices).
    GeneratedLevel Remake(int32_t id, int32_t candidate, SeedTrial trial) const;

    // Levels first to last in order, each told to progress when it is done.
    std::vector<GeneratedLevel> Generate(int32_t first = FirstLevel, int32_t last = LastLevel,
                                         const std::function<void(const GeneratedLevel&)>& progress = {});

    // The ten block files with their companions under folder/Updated/, and the report beside
    // them. Levels must run from 1 in order, fifty to a block.
    static void Write(const std::vector<GeneratedLevel>& levels, const std::filesystem::path& folder);
    static std::string Report(const std::vector<GeneratedLevel>& levels);

private:
    GeneratedLevel GenerateOne(int32_t id, const std::set<std::string>& newKinds);
    // Moves the first planned row holding one of kinds to step 0, as authored rows.
    static void IntroduceKinds(LevelData& level, const std::set<std::string>& kinds);

    LevelCurve _curve;
    ISeedJudge& _judge;
    int32_t _candidates;
};

} // namespace Vesk::Quillo::Levels
