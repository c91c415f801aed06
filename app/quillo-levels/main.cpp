// Writes the authored levels 1 to 500 (the ten block files, their companions and the report)
// from the committed level curve, with the game's own planner and configuration.
#include "engine/core/Log.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "tools/levels/BotSeedJudge.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/StaticSeedJudge.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#ifndef QUILLO_SOURCE_DATA_DIR
#define QUILLO_SOURCE_DATA_DIR "data"
#endif
#ifndef QUILLO_LEVEL_CURVE
// Relative like the data folder, but a path of its own: --source does not move it.
#define QUILLO_LEVEL_CURVE "tools/levels/LevelCurve.json"
#endif

namespace {

using namespace Vesk::Quillo::Levels;

const char* Usage =
    "Usage: quillo-levels [--out <dir>] [--source <dir>] [--curve <file>] [--judge bot|static]\n"
    "                     [--candidates <n>] [--tries <n>] [--jobs <n>] [--levels <first>-<last>]\n"
    "\n"
    "Writes the authored levels of Quillo: LevelData_1_50.json to LevelData_451_500.json, their\n"
    "companions under Updated/ and LevelReport.txt, planned by the game's row planner from the\n"
    "level curve and the configuration's difficulty rows.\n"
    "  --out <dir>         where the level files go (default: " QUILLO_SOURCE_DATA_DIR "/levels)\n"
    "  --source <dir>      the data folder whose configuration plans the rows "
    "(default: " QUILLO_SOURCE_DATA_DIR ")\n"
    "  --curve <file>      the level curve (default: " QUILLO_LEVEL_CURVE ")\n"
    "  --judge <name>      how seeds are chosen: bot (plays each candidate, keeps a survival rate in the\n"
    "                      curve's band) or static (rows plan whole, a first board to play on)\n"
    "  --candidates <n>    candidate seeds tried per level (default 16)\n"
    "  --tries <n>         plays of each candidate by the bot (default 3)\n"
    "  --jobs <n>          processes the levels are shared among (default 1)\n"
    "  --levels <a>-<b>    only these levels, reported on the console and written nowhere (for tuning)\n"
    "  --help              this text\n";

// Returns 2 so that main can hand it straight on as the exit status; an exception ends main with 1
// instead.
int Fail(const std::string& message) {
    std::fprintf(stderr, "quillo-levels: %s\n%s", message.c_str(), Usage);
    return 2;
}

// Levels first to last, shared among jobs processes; each hands back only its choices (candidate
// and trial per level), from which the levels are made again here, as they were there.
std::vector<GeneratedLevel> Split(const LevelCurve& curve,
                                  const std::function<std::unique_ptr<ISeedJudge>()>& makeJudge,
                                  int candidates, int first, int last, int jobs) {
    // One job needs no fork, folder or JSON: the levels come straight from the generator, with the
    // judge that was asked for.
    if (jobs <= 1) {
        auto judge = makeJudge();
        return LevelGenerator(curve, *judge, candidates).Generate(first, last);
    }
    // The process id keeps the folders of two runs going at the same time apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("quillo-levels-jobs-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(folder);
    std::vector<pid_t> children;
    const int count = last - first + 1;
    for (int j = 0; j < jobs; ++j) {
        // Multiplying before dividing spreads the remainder, and each range starts right after the
        // one before it, so there is no gap or overlap. Levels 1 to 500 over 16 jobs give 1-31,
        // 32-62 and so on up to 500.
        const int from = first + count * j / jobs, to = first + count * (j + 1) / jobs - 1;
        // With more jobs than levels some ranges are empty: two levels over four jobs leave jobs 0
        // and 2 with nothing to do. Such a job gets no child and no file.
        if (from > to) continue;
        // A child inherits a copy of the unwritten stdio buffers and flushes it at its end, so
        // text still waiting here would be printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("fork failed");
        if (child == 0) {
            int status = 0;
            try {
                auto judge = makeJudge();
                Engine::Json choices = Engine::Json::array();
                for (const GeneratedLevel& level :
                     LevelGenerator(curve, *judge, candidates).Generate(from, to))
                    choices.push_back({{"ID", level.Level.ID},
                                       {"Candidate", level.Candidate},
                                       {"Playable", level.Trial.Playable},
                                       {"Wins", level.Trial.Wins},
                                       {"Tries", level.Trial.Tries},
                                       {"Moves", level.Trial.Moves},
                                       {"Method", level.Trial.Method},
                                       {"Note", level.Trial.Note}});
                Engine::Files::WriteAllText(folder / (std::to_string(j) + ".json"),
                                            Engine::JsonDump(choices));
            } catch (const std::exception& failure) {
                // The exception stops here so that a failing child does not unwind into main,
                // which belongs to the parent; the parent learns of it from the status.
                std::fprintf(stderr, "quillo-levels: levels %d-%d: %s\n", from, to, failure.what());
                status = 1;
            }
            std::fflush(nullptr);
            // Leaves without running the exit handlers and static destructors inherited from the
            // parent. It does not flush stdio either, hence the flush before it.
            _exit(status);
        }
        children.push_back(child);
    }
    bool failed = false;
    // Every child is waited for, even after one has failed, so none is still writing when the
    // folder is read and removed.
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit status to read, so it counts as failed too.
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    auto judge = std::make_unique<StaticSeedJudge>(); // Remake plays nothing
    const LevelGenerator generator(curve, *judge, candidates);
    std::vector<GeneratedLevel> levels;
    // The files are read in job order, not in the order the children finished, which keeps the
    // ranges ascending. After a failure none is read.
    for (int j = 0; j < jobs && !failed; ++j) {
        const auto text = Engine::Files::TryReadAllText(folder / (std::to_string(j) + ".json"));
        const auto json = text ? Engine::JsonParse(*text) : std::nullopt;
        // A job with an empty range left no file, so a missing one is no error yet; levels lost in
        // any other way show up in the count below.
        if (!json) continue;
        for (const Engine::Json& choice : *json) {
            SeedTrial trial;
            trial.Playable = choice["Playable"].get<bool>();
            trial.Wins = choice["Wins"].get<int32_t>();
            trial.Tries = choice["Tries"].get<int32_t>();
            trial.Moves = choice["Moves"].get<float>();
            trial.Method = choice["Method"].get<std::string>();
            trial.Note = choice["Note"].get<std::string>();
            levels.push_back(
                generator.Remake(choice["ID"].get<int32_t>(), choice["Candidate"].get<int32_t>(), trial));
        }
    }
    // Comes before the check, so that the throw below does not leave the folder behind.
    std::filesystem::remove_all(folder);
    if (failed || static_cast<int>(levels.size()) != count)
        throw std::runtime_error("a job did not finish its levels");
    return levels;
}

} // namespace

int main(int argc, char** argv) {
    std::string source = QUILLO_SOURCE_DATA_DIR;
    std::string out;
    std::string curvePath = QUILLO_LEVEL_CURVE;
    std::string judgeName = std::string(StaticSeedJudge::MethodName);
    int candidates = 16;
    int tries = 3;
    int jobs = 1;
    // The whole range is the default, and main later compares against these same bounds to decide
    // whether files are written.
    int first = LevelGenerator::FirstLevel, last = LevelGenerator::LastLevel;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help is looked for first because it alone takes no value; the check after it can then
        // ask for a following argument once for all other options.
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
            // A number too large for long comes back from strtol as the largest long and fails the
            // upper bound, so the cast below cannot cut a value short.
            if (*end != '\0' || n < 1 || n > 1000) return Fail("--candidates wants a number from 1 to 1000");
            candidates = static_cast<int>(n);
        } else if (arg == "--levels") {
            // Both numbers must be there and both ends count: 10-10 is a single level, while 20-10
            // and 0-5 are refused.
            if (std::sscanf(value.c_str(), "%d-%d", &first, &last) != 2 ||
                first < LevelGenerator::FirstLevel || last > LevelGenerator::LastLevel || first > last)
                return Fail("--levels wants <first>-<last> within 1-500");
        } else if (arg == "--jobs") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (*end != '\0' || n < 1 || n > 16) return Fail("--jobs wants a number from 1 to 16");
            jobs = static_cast<int>(n);
        } else if (arg == "--tries") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (*end != '\0' || n < 1 || n > 100) return Fail("--tries wants a number from 1 to 100");
            tries = static_cast<int>(n);
        } else {
            return Fail("unknown option " + arg);
        }
    }
    // Settled after the loop, so that the order of --out and --source does not matter: --source
    // build/data alone writes to build/data/levels.
    if (out.empty()) out = source + "/levels";

    // A misspelt name has to stop here, because makeJudge below treats every name but the bot's as
    // the static judge.
    if (judgeName != StaticSeedJudge::MethodName && judgeName != BotSeedJudge::MethodName)
        return Fail("unknown judge " + judgeName);

    try {
        Engine::DataPath::SetDataDir(source);
        // The planner reports a row it cannot fill as an error; the judges collect those, so the
        // console shows only the generator's own lines.
        Engine::Log::SetStderrEnabled(false);
        const LevelCurve curve = LevelCurve::Load(curvePath);
        // The curve must cover all the levels even when --levels asks for a few, so a tuning run
        // fails on the same gap as a full one.
        curve.CheckCovers(LevelGenerator::FirstLevel, LevelGenerator::LastLevel);
        // Each process makes its own judge: the bot's store must not be shared across a fork.
        auto makeJudge = [&]() -> std::unique_ptr<ISeedJudge> {
            if (judgeName == BotSeedJudge::MethodName) return std::make_unique<BotSeedJudge>(tries);
            return std::make_unique<StaticSeedJudge>();
        };
        // Tested ahead of Split, so that a missing folder ends the run before any process is
        // forked.
        if (judgeName == BotSeedJudge::MethodName &&
            !std::filesystem::exists(std::filesystem::path(source) / "picturesets"))
            return Fail("the bot needs a build's data folder (with picturesets/) as --source");
        const auto levels = Split(curve, makeJudge, candidates, first, last, jobs);
        int unplayable = 0;
        for (const GeneratedLevel& level : levels) {
            // An unplayable level is only counted and named here; it stays in the list and is
            // reported or written with the rest.
            if (level.Trial.Playable) continue;
            ++unplayable;
            std::fprintf(stderr, "quillo-levels: level %d: %s\n", level.Level.ID, level.Trial.Note.c_str());
        }
        // The bounds decide, not the presence of the option: --levels 1-500 equals the default and
        // writes the files.
        if (first != LevelGenerator::FirstLevel || last != LevelGenerator::LastLevel) {
            std::fputs(LevelGenerator::Report(levels).c_str(), stdout);
            return unplayable == 0 ? 0 : 1;
        }
        LevelGenerator::Write(levels, out);
        std::printf("quillo-levels: %zu levels written to %s (%d without a playable candidate)\n",
                    levels.size(), out.c_str(), unplayable);
        // Status 1 here does not mean that nothing was written: the files are out, but at least
        // one level has no playable candidate.
        return unplayable == 0 ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quillo-levels: %s\n", failure.what());
        return 1;
    }
}
