// Writes the authored levels 1 to 500 (the ten block files, their companions and the report)
// from the committed level curve, with the game's own planner and configuration.
#include "engine/core/Log.h"
#include "engine/io/DataPath.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/StaticSeedJudge.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#ifndef QUILLO_SOURCE_DATA_DIR
#define QUILLO_SOURCE_DATA_DIR "data"
#endif
#ifndef QUILLO_LEVEL_CURVE
#define QUILLO_LEVEL_CURVE "tools/levels/LevelCurve.json"
#endif

namespace {

using namespace Vesk::Quillo::Levels;

const char* Usage =
    "Usage: quillo-levels [--out <dir>] [--source <dir>] [--curve <file>] [--judge static]\n"
    "                     [--candidates <n>]\n"
    "\n"
    "Writes the authored levels of Quillo: LevelData_1_50.json to LevelData_451_500.json, their\n"
    "companions under Updated/ and LevelReport.txt, planned by the game's row planner from the\n"
    "level curve and the configuration's difficulty rows.\n"
    "  --out <dir>         where the level files go (default: " QUILLO_SOURCE_DATA_DIR "/levels)\n"
    "  --source <dir>      the data folder whose configuration plans the rows "
    "(default: " QUILLO_SOURCE_DATA_DIR ")\n"
    "  --curve <file>      the level curve (default: " QUILLO_LEVEL_CURVE ")\n"
    "  --judge <name>      how seeds are chosen: static (rows plan whole, a first board to play on)\n"
    "  --candidates <n>    candidate seeds tried per level (default 16)\n"
    "  --help              this text\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "quillo-levels: %s\n%s", message.c_str(), Usage);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string source = QUILLO_SOURCE_DATA_DIR;
    std::string out;
    std::string curvePath = QUILLO_LEVEL_CURVE;
    std::string judgeName = std::string(StaticSeedJudge::MethodName);
    int candidates = 16;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (i + 1 >= argc)
            return Fail(arg == "--out" || arg == "--source" || arg == "--curve" || arg == "--judge" ||
                                arg == "--candidates"
                            ? arg + " needs a value"
                            : "unknown option " + arg);
        const std::string value = argv[++i];
        if (arg == "--out") {
            out = value;
        } else if (arg == "--source") {
            source = value;
        } else if (arg == "--curve") {
            curvePath = value;
        } else if (arg == "--judge") {
            judgeName = value;
        } else if (arg == "--candidates") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (*end != '\0' || n < 1 || n > 1000) return Fail("--candidates wants a number from 1 to 1000");
            candidates = static_cast<int>(n);
        } else {
            return Fail("unknown option " + arg);
        }
    }
    if (out.empty()) out = source + "/levels";

    std::unique_ptr<ISeedJudge> judge;
    if (judgeName == StaticSeedJudge::MethodName)
        judge = std::make_unique<StaticSeedJudge>();
    else
        return Fail("unknown judge " + judgeName);

    try {
        Engine::DataPath::SetDataDir(source);
        // The planner reports a row it cannot fill as an error; the judge collects those, so the
        // console shows only the generator's own lines.
        Engine::Log::SetStderrEnabled(false);
        LevelGenerator generator(LevelCurve::Load(curvePath), *judge, candidates);
        int unplayable = 0;
        const auto levels = generator.Generate(LevelGenerator::FirstLevel, LevelGenerator::LastLevel,
                                               [&](const GeneratedLevel& level) {
                                                   if (level.Trial.Playable) return;
                                                   ++unplayable;
                                                   std::fprintf(stderr, "quillo-levels: level %d: %s\n",
                                                                level.Level.ID, level.Trial.Note.c_str());
                                               });
        LevelGenerator::Write(levels, out);
        std::printf("quillo-levels: %zu levels written to %s (%d without a playable candidate)\n",
                    levels.size(), out.c_str(), unplayable);
        return unplayable == 0 ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quillo-levels: %s\n", failure.what());
        return 1;
    }
}
