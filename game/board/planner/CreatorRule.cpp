#include "game/board/planner/CreatorRule.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/EnumExtension.h"
#include "framework/extensions/ListExtensions.h"
#include "game/data/progress/GameConfiguration.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vesk::Quillo {

namespace {

// Wrapping 32-bit arithmetic: seeds are sums and products that may overflow, and the wrapped value
// is the seed stored levels were planned with.
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// A seed of -1 would make the shuffle take the clock and the rows stop repeating; -1 and 1 give
// one sequence, so 1 keeps every other seed's order and makes this one repeatable too.
template <class List> void PlannedShuffle(List& list, int32_t seed) {
    Extensions::ListExtensions::Shuffle(list, seed == Extensions::ListExtensions::ClockSeed ? 1 : seed);
}

// Each step rounded to a 32-bit float, as the quotas of stored levels were computed.
int32_t Quota(int32_t count, int32_t entries, int32_t total, int32_t width) {
    volatile float share = static_cast<float>(count) / static_cast<float>(entries);
    volatile float cells = share * static_cast<float>(total);
    volatile float blocks = cells / static_cast<float>(width);
    return static_cast<int32_t>(std::floor(blocks));
}

template <class T> void EraseFirst(std::vector<T>& list, const T& value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

// Distinct kinds in order of first appearance.
std::vector<BlockType> Distinct(const std::vector<BlockType>& list) {
    std::vector<BlockType> kinds;
    for (BlockType kind : list)
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    return kinds;
}

constexpr std::string_view NoFittingKindText =
    "Difficulty {0} has no block kind of at most {1} cells for a segment of {2}; the rest stays empty.";

} // namespace

CreatorRule::CreatorRule(int32_t difficulty, int32_t numberOfSteps,
                         std::vector<std::vector<Coord>> bottomCoords, int32_t seed)
    : CreatorRule(GetRate(difficulty), difficulty, numberOfSteps, std::move(bottomCoords), seed) {}

CreatorRule::CreatorRule(std::vector<BlockType> rate, int32_t difficulty, int32_t numberOfSteps,
                         std::vector<std::vector<Coord>> bottomCoords, int32_t seed)
    : Rate(std::move(rate)), Difficulty(difficulty), NumberOfSteps(numberOfSteps),
      BottomCoords(std::move(bottomCoords)), Seed(seed) {
    Initialize();
}

std::vector<BlockType> CreatorRule::GetRate(int32_t difficulty) {
    return GameConfiguration::GetDifficultyRate(difficulty);
}

int32_t CreatorRule::Width(BlockType type) {
    const BlockAttribute* attribute = EnumExtension::GetCustomAttribute<BlockAttribute>(type);
    return attribute ? attribute->Count() : 1;
}

void CreatorRule::Initialize() {
    _datas.clear();
    for (const std::vector<Coord>& segment : BottomCoords)
        _datas.push_back(PlanSegment(static_cast<int32_t>(segment.size())));
}

std::vector<CreatorRule::PlannedRow> CreatorRule::PlanSegment(int32_t length) const {
    std::vector<PlannedRow> rows;
    if (NumberOfSteps <= 0 || length <= 0) return rows;
    const int32_t total = NumberOfSteps * length;

    // A segment never receives a block as wide as itself (it could never slide); a one-cell
    // segment takes only one-cell blocks, and no gaps, which would leave it empty for good.
    std::vector<BlockType> rate = Rate;
    for (BlockType kind : Distinct(Rate)) {
        const int32_t width = Width(kind);
        if ((length == 1 && width > 1) || (length >= 2 && width >= length)) std::erase(rate, kind);
    }
    if (length == 1) std::erase(rate, BlockType::None);
    const int32_t entries = static_cast<int32_t>(rate.size());

    // Quotas in proportion to the rate list, in order of first appearance.
    std::vector<std::pair<BlockType, int32_t>> quotas;
    int32_t used = 0;
    for (BlockType kind : Distinct(rate)) {
        const int32_t count = static_cast<int32_t>(std::count(rate.begin(), rate.end(), kind));
        const int32_t width = Width(kind);
        const int32_t quota = Quota(count, entries, total, width);
        quotas.emplace_back(kind, quota);
        used += width * quota;
    }

    // The cells the rounding left over, one block at a time.
    while (used != total) {
        const int32_t rest = total - used;
        std::vector<BlockType> candidates;
        for (BlockType kind : rate)
            if (Width(kind) <= rest) candidates.push_back(kind);
        if (candidates.empty()) {
            Engine::Log::Error(Engine::Format(NoFittingKindText, Difficulty, rest, length));
            break;
        }
        SeededRandom random(rest);
        const BlockType kind =
            candidates[static_cast<size_t>(random.Next(0, static_cast<int32_t>(candidates.size())))];
        auto quota = std::find_if(quotas.begin(), quotas.end(),
                                  [&](const auto& entry) { return entry.first == kind; });
        ++quota->second;
        used += Width(kind);
    }

    std::vector<BlockType> pool;
    int32_t gapCount = 0;
    for (const auto& [kind, quota] : quotas) {
        pool.insert(pool.end(), static_cast<size_t>(quota), kind);
        if (kind == BlockType::None) gapCount = quota;
    }

    // Gaps spread evenly, the first rows taking the extra ones.
    volatile float gapsPerRow = static_cast<float>(gapCount) / static_cast<float>(NumberOfSteps);
    const int32_t evenGaps = static_cast<int32_t>(std::floor(gapsPerRow));
    int32_t extraGaps = gapCount - NumberOfSteps * evenGaps;

    auto firstOfWidth = [&pool](int32_t width) {
        return std::find_if(pool.begin(), pool.end(),
                            [width](BlockType kind) { return Width(kind) == width; });
    };

    for (int32_t step = 0; step < NumberOfSteps; ++step) {
        const int32_t rowSeed = WrapAdd(WrapAdd(WrapMul(1000, step), WrapMul(Difficulty, entries)), Seed);
        PlannedRow row;
        const int32_t gaps = evenGaps + (extraGaps > 0 ? 1 : 0);
        for (int32_t i = 0; i < gaps; ++i) {
            row.push_back({BlockType::None, rowSeed});
            EraseFirst(pool, BlockType::None);
        }
        int32_t free = length - gaps;

        if (auto exact = firstOfWidth(free); exact != pool.end()) {
            row.push_back({*exact, rowSeed});
            pool.erase(exact);
        } else {
            SeededRandom random(rowSeed);
            while (free > 0) {
                BlockType kind;
                if (auto fits = firstOfWidth(free); fits != pool.end()) {
                    kind = *fits;
                } else {
                    std::vector<BlockType> candidates;
                    for (BlockType entry : pool)
                        if (entry != BlockType::None && Width(entry) <= free) candidates.push_back(entry);
                    if (candidates.empty()) {
                        // Nothing left that fits: the cells stay empty rather than overflow the row.
                        Engine::Log::Error(Engine::Format(NoFittingKindText, Difficulty, free, length));
                        for (; free > 0; --free)
                            row.push_back({BlockType::None, rowSeed});
                        break;
                    }
                    kind = candidates[static_cast<size_t>(
                        random.Next(0, static_cast<int32_t>(candidates.size())))];
                }
                EraseFirst(pool, kind);
                row.push_back({kind, rowSeed});
                free -= Width(kind);
            }
        }
        --extraGaps;
        rows.push_back(std::move(row));
    }

    PlannedShuffle(rows, Seed);
    return rows;
}

std::vector<std::vector<BlockData>> CreatorRule::Create(const DataSource& source) {
    std::vector<std::vector<BlockData>> result;
    for (std::vector<PlannedRow>& segmentRows : _datas) {
        std::vector<BlockData> blocks;
        if (!segmentRows.empty()) {
            PlannedRow row = std::move(segmentRows.front());
            segmentRows.erase(segmentRows.begin());
            for (size_t i = 0; i < row.size(); ++i) {
                SeededRandom generator(WrapAdd(WrapMul(1000, static_cast<int32_t>(i)), row[i].Seed));
                blocks.push_back(GetBlockData(source, row[i].Type, generator));
            }
            const int32_t left = static_cast<int32_t>(segmentRows.size());
            PlannedShuffle(blocks, WrapMul(left, WrapAdd(Seed, 1)));
        }
        result.push_back(std::move(blocks));
    }
    return result;
}

BlockData CreatorRule::GetBlockData(const DataSource& source, BlockType type, SeededRandom& generator) {
    BlockData block;
    const BlockAttribute* attribute = EnumExtension::GetCustomAttribute<BlockAttribute>(type);
    if (!attribute) return block;
    for (ItemType item : attribute->ItemTypes())
        block.push_back(source.GetItemData(item, &generator));
    return block;
}

} // namespace Vesk::Quillo
