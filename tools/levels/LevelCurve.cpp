#include "tools/levels/LevelCurve.h"

#include "engine/core/EnumTable.h"
#include "engine/core/Format.h"
#include "engine/io/Files.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace Vesk::Quillo::Levels {

namespace {

std::string Where(size_t index, std::string_view key) {
    return Engine::Format("level curve range {0}, \"{1}\"", index, key);
}

const Engine::Json& Member(const Engine::Json& range, size_t index, std::string_view key) {
    auto found = range.find(std::string(key));
    if (found == range.end()) throw CurveError(Where(index, key) + " is missing.");
    return *found;
}

int32_t Integer(const Engine::Json& value, size_t index, std::string_view key, int32_t min, int32_t max) {
    if (!value.is_number_integer()) throw CurveError(Where(index, key) + " must be a whole number.");
    const auto number = value.get<int64_t>();
    if (number < min || number > max)
        throw CurveError(
            Engine::Format("{0} is {1}, outside {2} to {3}.", Where(index, key), number, min, max));
    return static_cast<int32_t>(number);
}

// A pair [low, high] of whole numbers with low <= high.
std::pair<int32_t, int32_t> IntegerPair(const Engine::Json& range, size_t index, std::string_view key,
                                        int32_t min, int32_t max) {
    const Engine::Json& value = Member(range, index, key);
    if (!value.is_array() || value.size() != 2) throw CurveError(Where(index, key) + " must be [low, high].");
    const int32_t low = Integer(value[0], index, key, min, max);
    const int32_t high = Integer(value[1], index, key, min, max);
    if (low > high) throw CurveError(Where(index, key) + " runs downwards.");
    return {low, high};
}

GridType ShapeNamed(const Engine::Json& value, size_t index) {
    if (!value.is_string()) throw CurveError(Where(index, "Shapes") + " lists shape names.");
    const std::string name = value.get<std::string>();
    for (const auto& entry : Engine::EnumInfo<GridType>::Table)
        if (entry.Name == name) return entry.Value;
    throw CurveError(Where(index, "Shapes") + " names no shape " + name + ".");
}

// Rounds to the nearest whole number, halves up, so the curve reads the same on every machine.
int32_t Interpolate(int32_t low, int32_t high, int32_t at, int32_t count) {
    if (count <= 1) return low;
    const double t = static_cast<double>(at) / static_cast<double>(count - 1);
    return low + static_cast<int32_t>(std::floor((high - low) * t + 0.5));
}

} // namespace

LevelCurve LevelCurve::Parse(const Engine::Json& json) {
    if (!json.is_object() || !json.contains("Ranges") || !json["Ranges"].is_array())
        throw CurveError("The level curve must be an object with a list \"Ranges\".");
    LevelCurve curve;
    const Engine::Json& ranges = json["Ranges"];
    for (size_t i = 0; i < ranges.size(); ++i) {
        const Engine::Json& item = ranges[i];
        if (!item.is_object())
            throw CurveError(Engine::Format("level curve range {0} must be an object.", i));
        LevelRange range;
        range.From = Integer(Member(item, i, "From"), i, "From", 1, 1'000'000);
        range.To = Integer(Member(item, i, "To"), i, "To", range.From, 1'000'000);

        const Engine::Json& shapes = Member(item, i, "Shapes");
        if (!shapes.is_array() || shapes.empty()) throw CurveError(Where(i, "Shapes") + " must list shapes.");
        for (const Engine::Json& shape : shapes)
            range.Shapes.push_back(ShapeNamed(shape, i));

        const Engine::Json& difficulties = Member(item, i, "Difficulties");
        if (!difficulties.is_array() || difficulties.empty())
            throw CurveError(Where(i, "Difficulties") + " must list difficulty rows.");
        for (const Engine::Json& difficulty : difficulties)
            range.Difficulties.push_back(Integer(difficulty, i, "Difficulties", 0, 1000));

        std::tie(range.MinImageDensity, range.MaxImageDensity) = IntegerPair(item, i, "ImageDensity", 1, 36);
        std::tie(range.MinSteps, range.MaxSteps) = IntegerPair(item, i, "Steps", 1, 1000);
        range.AlwaysUpEvery = Integer(Member(item, i, "AlwaysUpEvery"), i, "AlwaysUpEvery", 0, 1000);
        range.MandatoryHeight = Integer(Member(item, i, "MandatoryHeight"), i, "MandatoryHeight", 0, 20);

        const Engine::Json& survival = Member(item, i, "Survival");
        if (!survival.is_array() || survival.size() != 2 || !survival[0].is_number() ||
            !survival[1].is_number())
            throw CurveError(Where(i, "Survival") + " must be [lowest, highest] rates.");
        range.MinSurvival = survival[0].get<float>();
        range.MaxSurvival = survival[1].get<float>();
        if (range.MinSurvival < 0 || range.MaxSurvival > 1 || range.MinSurvival > range.MaxSurvival)
            throw CurveError(Where(i, "Survival") + " must be rates from 0 to 1, lowest first.");
        curve.Ranges.push_back(std::move(range));
    }
    return curve;
}

LevelCurve LevelCurve::Load(const std::filesystem::path& path) {
    const std::optional<std::string> text = Engine::Files::TryReadAllText(path);
    if (!text) throw CurveError("The level curve " + path.string() + " cannot be read.");
    std::string error;
    const std::optional<Engine::Json> json = Engine::JsonParse(*text, &error);
    if (!json) throw CurveError("The level curve " + path.string() + " is no JSON: " + error);
    return Parse(*json);
}

LevelSpec LevelCurve::SpecOf(int32_t id) const {
    for (const LevelRange& range : Ranges) {
        if (id < range.From || id > range.To) continue;
        const int32_t at = id - range.From;
        const int32_t count = range.To - range.From + 1;
        LevelSpec spec;
        spec.ID = id;
        spec.Shape = range.Shapes[static_cast<size_t>(at) % range.Shapes.size()];
        spec.Difficulty = range.Difficulties[static_cast<size_t>(at) % range.Difficulties.size()];
        spec.ImageDensity = Interpolate(range.MinImageDensity, range.MaxImageDensity, at, count);
        spec.Steps = Interpolate(range.MinSteps, range.MaxSteps, at, count);
        spec.AlwaysUp = range.AlwaysUpEvery > 0 && (at + 1) % range.AlwaysUpEvery == 0;
        spec.MandatoryHeight = range.MandatoryHeight;
        spec.MinSurvival = range.MinSurvival;
        spec.MaxSurvival = range.MaxSurvival;
        return spec;
    }
    throw CurveError(Engine::Format("The level curve has no range for level {0}.", id));
}

void LevelCurve::CheckCovers(int32_t first, int32_t last) const {
    int32_t next = first;
    for (const LevelRange& range : Ranges) {
        if (range.From != next)
            throw CurveError(
                Engine::Format("The level curve's range from {0} should start at {1}.", range.From, next));
        next = range.To + 1;
    }
    if (next <= last)
        throw CurveError(Engine::Format("The level curve ends at {0}, before level {1}.", next - 1, last));
}

} // namespace Vesk::Quillo::Levels
