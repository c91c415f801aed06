#include "tools/levels/LevelGenerator.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "framework/EnumExtension.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/planner/CreatorRule.h"
#include "game/board/records/BlockAttribute.h"
#include "game/board/records/BlockType.h"
#include "game/board/records/ItemData.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/progress/LevelManager.h"
#include "tools/levels/TutorialLevel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace Vesk::Quillo::Levels {

namespace {

constexpr int32_t CandidateStride = 7919;
constexpr Quillo::GameModeType AlwaysUpMode = static_cast<Quillo::GameModeType>(1);

int32_t WrapAdd(int32_t a, int64_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// How far a survival rate lies outside the band; 0 inside it.
float Distance(const SeedTrial& trial, const LevelSpec& spec) {
    const float rate = trial.Survival();
    if (rate < spec.MinSurvival) return spec.MinSurvival - rate;
    if (rate > spec.MaxSurvival) return rate - spec.MaxSurvival;
    return 0.f;
}

bool RowHolds(const Creator::NextRow& row, const std::set<std::string>& kinds) {
    for (const std::vector<BlockData>& segment : row)
        for (const BlockData& block : segment)
            for (const auto& record : block)
                if (record && kinds.contains(std::string(record->ClassName()))) return true;
    return false;
}

// A row moved to another step takes that step's cells and IDs, as the planner gives them.
void Restamp(Creator::NextRow& row, int32_t step, const std::vector<std::vector<Coord>>& segments) {
    for (size_t c = 0; c < row.size() && c < segments.size(); ++c) {
        if (segments[c].empty()) continue;
        int32_t x = segments[c].front().x;
        for (BlockData& block : row[c]) {
            for (size_t i = 0; i < block.size(); ++i) {
                if (!block[i]) continue;
                const int32_t column = x + static_cast<int32_t>(i);
                block[i]->Position = Coord(column, step);
                block[i]->ID = Engine::Format("{0}-{1}", column, step);
            }
            x += block.empty() ? 1 : static_cast<int32_t>(block.size());
        }
    }
}

// One definition or companion entry per line, so that a change to one level reads as one line.
template <class T> std::string LinesOf(const std::vector<T>& entries) {
    std::string text = "{\"Levels\":[\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        text += Engine::JsonDump(entries[i]);
        text += i + 1 < entries.size() ? ",\n" : "\n";
    }
    text += "]}\n";
    return text;
}

std::string RateText(const SeedTrial& trial) {
    return trial.Played() ? Engine::Format("{0}/{1}", trial.Wins, trial.Tries) : std::string("-");
}

} // namespace

LevelGenerator::LevelGenerator(LevelCurve curve, ISeedJudge& judge, int32_t candidates)
    : _curve(std::move(curve)), _judge(judge), _candidates(std::max(candidates, 1)) {}

int32_t LevelGenerator::CandidateSeed(int32_t id, int32_t candidate) {
    return WrapAdd(id, static_cast<int64_t>(CandidateStride) * candidate);
}

LevelData LevelGenerator::Definition(const LevelSpec& spec, int32_t seed) {
    LevelData level;
    level.ID = spec.ID;
    auto goal = std::make_shared<StepEndedGoal>();
    goal->NumberOfSteps = spec.Steps;
    level.Goals.push_back(goal);
    level.GameModeType = spec.AlwaysUp ? AlwaysUpMode : LevelData::DefaultGameMode;
    level.ImageDensity = spec.ImageDensity;
    level.MandatoryHeight = spec.MandatoryHeight;
    level.Difficulty = spec.Difficulty;
    level.GridType = spec.Shape;
    level.SetSeed(seed);
    return level;
}

std::set<std::string> LevelGenerator::KindsOf(int32_t difficulty) {
    std::set<std::string> kinds;
    for (BlockType block : CreatorRule::GetRate(difficulty)) {
        const BlockAttribute* attribute = EnumExtension::GetCustomAttribute<BlockAttribute>(block);
        if (!attribute) continue;
        for (ItemType item : attribute->ItemTypes())
            if (auto record = ItemData::Create(item)) kinds.insert(std::string(record->ClassName()));
    }
    return kinds;
}

void LevelGenerator::IntroduceKinds(LevelData& level, const std::set<std::string>& kinds) {
    if (kinds.empty()) return;
    LevelRows plan = LevelRows::Plan(level);
    auto& rows = plan.Rows;
    auto found =
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return RowHolds(row, kinds); });
    if (found == rows.end() || found == rows.begin()) return;
    const int32_t step = static_cast<int32_t>(found - rows.begin());
    std::swap(rows.front(), *found);
    Restamp(rows.front(), 0, plan.Segments);
    Restamp(*found, step, plan.Segments);
    UpdatedRows authored;
    authored[0] = CreatorFactory::WriteRow(rows.front());
    authored[step] = CreatorFactory::WriteRow(*found);
    level.UpdatedNextDatas = std::move(authored);
}

std::set<std::string> LevelGenerator::NewKindsOf(int32_t id) const {
    // The tutorial has shown the kinds of the first difficulty row before level 1.
    std::set<int32_t> difficulties{TutorialDifficulty};
    for (int32_t earlier = FirstLevel; earlier < id; ++earlier)
        difficulties.insert(_curve.SpecOf(earlier).Difficulty);
    std::set<std::string> seen;
    for (int32_t difficulty : difficulties)
        for (const std::string& kind : KindsOf(difficulty))
            seen.insert(kind);
    std::set<std::string> kinds;
    for (const std::string& kind : KindsOf(_curve.SpecOf(id).Difficulty))
        if (!seen.contains(kind)) kinds.insert(kind);
    return kinds;
}

GeneratedLevel LevelGenerator::Remake(int32_t id, int32_t candidate, SeedTrial trial) const {
    const std::set<std::string> newKinds = NewKindsOf(id);
    const LevelSpec spec = _curve.SpecOf(id);
    GeneratedLevel level{
        Definition(spec, CandidateSeed(id, candidate)), spec, std::move(trial), candidate, {}};
    IntroduceKinds(level.Level, newKinds);
    level.NewKinds.assign(newKinds.begin(), newKinds.end());
    return level;
}

GeneratedLevel LevelGenerator::GenerateOne(int32_t id, const std::set<std::string>& newKinds) {
    const LevelSpec spec = _curve.SpecOf(id);

    std::optional<GeneratedLevel> kept;
    float keptDistance = 0;
    for (int32_t k = 0; k < _candidates; ++k) {
        GeneratedLevel candidate{Definition(spec, CandidateSeed(id, k)), spec, {}, k, {}};
        IntroduceKinds(candidate.Level, newKinds);
        candidate.Trial = _judge.Judge(candidate.Level, LevelRows::Plan(candidate.Level));
        candidate.Trial.Method = std::string(_judge.Method());
        if (!candidate.Trial.Playable) {
            if (!kept) kept = std::move(candidate), keptDistance = 2.f; // worse than any playable one
            continue;
        }
        const float distance = candidate.Trial.Played() ? Distance(candidate.Trial, spec) : 0.f;
        if (!kept || !kept->Trial.Playable || distance < keptDistance) {
            kept = std::move(candidate);
            keptDistance = distance;
        }
        if (distance == 0.f) break;
    }
    kept->NewKinds.assign(newKinds.begin(), newKinds.end());
    return std::move(*kept);
}

std::vector<GeneratedLevel>
LevelGenerator::Generate(int32_t first, int32_t last,
                         const std::function<void(const GeneratedLevel&)>& progress) {
    _curve.CheckCovers(FirstLevel, std::max(last, FirstLevel));
    std::vector<GeneratedLevel> levels;
    for (int32_t id = first; id <= last; ++id) {
        levels.push_back(GenerateOne(id, NewKindsOf(id)));
        if (progress) progress(levels.back());
    }
    return levels;
}

void LevelGenerator::Write(const std::vector<GeneratedLevel>& levels, const std::filesystem::path& folder) {
    const size_t perBlock = static_cast<size_t>(LevelManager::LevelsPerBlock);
    for (size_t start = 0; start < levels.size(); start += perBlock) {
        std::vector<Engine::Json> definitions, companions;
        for (size_t i = start; i < std::min(levels.size(), start + perBlock); ++i) {
            const LevelData& level = levels[i].Level;
            if (level.ID != static_cast<int32_t>(i) + 1)
                throw std::invalid_argument(
                    Engine::Format("Level {0} stands where level {1} belongs.", level.ID, i + 1));
            // The block file keeps every definition without rows; its rows live in the companion.
            Engine::Json definition = Engine::ToJson(level);
            definition["UpdatedNextDatas"] = nullptr;
            definitions.push_back(std::move(definition));
            UpdatedLevelData entry;
            entry.ID = level.ID;
            entry.UpdatedNextDatas = level.UpdatedNextDatas;
            companions.push_back(Engine::ToJson(entry));
        }
        const int32_t block = static_cast<int32_t>(start / perBlock);
        Engine::Files::WriteAllText(folder / LevelManager::BlockFileName(block), LinesOf(definitions));
        Engine::Files::WriteAllText(folder / LevelManager::UpdatedFileName(block), LinesOf(companions));
    }
    Engine::Files::WriteAllText(folder / ReportName, Report(levels));
    TutorialLevel::Write(folder);
}

std::string LevelGenerator::Report(const std::vector<GeneratedLevel>& levels) {
    std::ostringstream out;
    out << "Authored levels as written by quillo-levels from tools/levels/LevelCurve.json.\n"
        << "Each seed was kept by the method named in its row: \"bot\" plays every candidate seed on the\n"
        << "fixed clock and keeps the first whose survival rate lies in the band of its range; \"static\"\n"
        << "plays nothing and keeps the first candidate whose rows plan whole and whose first board has a\n"
        << "gap to slide into and a picture three times over.\n";

    // Per block of fifty: how the seeds were chosen and how often the bot survived them.
    out << "\nlevels\tmethods\twins/tries\n";
    const size_t perBlock = static_cast<size_t>(LevelManager::LevelsPerBlock);
    for (size_t start = 0; start < levels.size(); start += perBlock) {
        std::map<std::string, int32_t> methods;
        SeedTrial sum;
        const size_t end = std::min(levels.size(), start + perBlock);
        for (size_t i = start; i < end; ++i) {
            ++methods[levels[i].Trial.Method];
            sum.Wins += levels[i].Trial.Wins;
            sum.Tries += levels[i].Trial.Tries;
        }
        out << levels[start].Level.ID << '-' << levels[end - 1].Level.ID << '\t';
        bool firstMethod = true;
        for (const auto& [name, count] : methods) {
            out << (firstMethod ? "" : ",") << name << ' ' << count;
            firstMethod = false;
        }
        out << '\t' << RateText(sum) << '\n';
    }
    out << "\nlevel\tseed\tcandidate\tmethod\twins/"
           "tries\tmoves\tshape\tdifficulty\tdensity\tsteps\tmode\tband\tnew kinds\n";
    for (const GeneratedLevel& g : levels) {
        const LevelSpec& s = g.Spec;
        out << g.Level.ID << '\t' << g.Level.Seed() << '\t' << g.Candidate << '\t'
            << (g.Trial.Method.empty() ? std::string("?") : g.Trial.Method) << '\t' << RateText(g.Trial)
            << '\t'
            << (g.Trial.Played() ? Engine::Format("{0}", std::lround(g.Trial.Moves)) : std::string("-"))
            << '\t' << Engine::EnumName(s.Shape) << '\t' << s.Difficulty << '\t' << s.ImageDensity << '\t'
            << s.Steps << '\t' << (s.AlwaysUp ? "always-up" : "default") << '\t'
            << Engine::Format("{0}-{1}", s.MinSurvival, s.MaxSurvival) << '\t';
        for (size_t i = 0; i < g.NewKinds.size(); ++i)
            out << (i ? "," : "") << g.NewKinds[i];
        if (!g.Trial.Playable) out << "\tNOT PLAYABLE: " << g.Trial.Note;
        out << '\n';
    }
    return out.str();
}

} // namespace Vesk::Quillo::Levels
