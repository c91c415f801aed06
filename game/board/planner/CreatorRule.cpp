#include "game/board/planner/CreatorRule.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/EnumExtension.h"
#include "framework/extensions/ListExtensions.h"
#include "game/data/progress/GameConfiguration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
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

// Distinct kinds in order of first appearance.
std::vector<BlockType> Distinct(const std::vector<BlockType>& list) {
    std::vector<BlockType> kinds;
    for (BlockType kind : list)
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    return kinds;
}

// Cells of every block kind by its number, read off the kind table once: the planner asks for
// widths inside its loops over the pool.
constexpr auto Widths = [] {
    const auto& table = Engine::EnumInfo<BlockType>::Table;
    std::array<int32_t, table.size()> widths{};
    for (size_t i = 0; i < table.size(); ++i) {
        if (Engine::ToUnderlying(table[i].Value) != static_cast<int32_t>(i))
            throw "block kinds are numbered 0, 1, 2, ... in their table";
        widths[i] = table[i].Info ? table[i].Info->Count() : 1;
    }
    return widths;
}();

// What is left of a segment's pool: its kinds in the order of the quota table, each with the
// number of blocks not yet placed. Taking "the first occurrence" of a kind out of a pool laid out
// kind by kind is taking one of its count, so rows are drawn exactly as from the full list, at a
// cost per row that does not grow with the number of steps.
class Pool {
public:
    void Add(BlockType kind, int32_t count) { _entries.push_back({kind, Width(kind), count}); }

    void TakeOne(BlockType kind) {
        for (Entry& entry : _entries)
            if (entry.Kind == kind) {
                if (entry.Left > 0) --entry.Left;
                return;
            }
    }

    // The first kind of exactly width cells (a gap counts as one), as the list would give it.
    std::optional<BlockType> FirstOfWidth(int32_t width) const {
        for (const Entry& entry : _entries)
            if (entry.Left > 0 && entry.Width == width) return entry.Kind;
        return std::nullopt;
    }

    // Blocks of at most width cells, gaps left out, repetitions counted.
    int32_t CountFitting(int32_t width) const {
        int32_t count = 0;
        for (const Entry& entry : _entries)
            if (Fits(entry, width)) count += entry.Left;
        return count;
    }

    // The kind at position index among those CountFitting counts, in list order.
    BlockType FittingAt(int32_t width, int32_t index) const {
        for (const Entry& entry : _entries)
            if (Fits(entry, width)) {
                if (index < entry.Left) return entry.Kind;
                index -= entry.Left;
            }
        throw std::out_of_range("No block kind at that position of the pool.");
    }

private:
    struct Entry {
        BlockType Kind;
        int32_t Width;
        int32_t Left;
    };
    static bool Fits(const Entry& entry, int32_t width) {
        return entry.Left > 0 && entry.Kind != BlockType::None && entry.Width <= width;
    }
    static int32_t Width(BlockType kind) { return Widths[static_cast<size_t>(Engine::ToUnderlying(kind))]; }

    std::vector<Entry> _entries;
};

constexpr std::string_view NoFittingKindText =
    "Difficulty {0} has no block kind of at most {1} cells for a segment of {2}; the rest stays empty.";

} // namespace

CreatorRule::CreatorRule(int32_t difficulty, int32_t numberOfSteps,
                         std::vector<std::vector<Coord>> bottomCoords, int32_t seed)
    : CreatorRule(GetRate(difficulty), difficulty, numberOfSteps, std::move(bottomCoords), seed) {}

CreatorRule::CreatorRule(std::vector<BlockType> rate, int32_t difficulty, int32_t numberOfSteps,
                         std::vector<std::vector<Coord>> bottomCoords, int32_t seed)
    : Rate(std::move(rate)), Difficulty(difficulty), NumberOfSteps(BoundSteps(numberOfSteps)),
      BottomCoords(std::move(bottomCoords)), Seed(seed) {
    Initialize();
}

int32_t CreatorRule::BoundSteps(int32_t numberOfSteps) {
    if (numberOfSteps <= MaxNumberOfSteps) return numberOfSteps;
    Engine::Log::Warning(Engine::Format(TooManyStepsText, numberOfSteps, MaxNumberOfSteps));
    return MaxNumberOfSteps;
}

std::vector<BlockType> CreatorRule::GetRate(int32_t difficulty) {
    return GameConfiguration::GetDifficultyRate(difficulty);
}

int32_t CreatorRule::Width(BlockType type) {
    const auto raw = Engine::ToUnderlying(type);
    if (raw < 0 || static_cast<size_t>(raw) >= Widths.size())
        Engine::GetEnumEntry(type); // throws "BlockType not found."
    return Widths[static_cast<size_t>(raw)];
}

void CreatorRule::Initialize() {
    _datas.clear();
    for (const std::vector<Coord>& segment : BottomCoords)
        _datas.push_back(PlanSegment(static_cast<int32_t>(segment.size())));
}

CreatorRule::PlannedRows CreatorRule::PlanSegment(int32_t length) const {
    PlannedRows rows;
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

    Pool pool;
    int32_t gapCount = 0;
    for (const auto& [kind, quota] : quotas) {
        pool.Add(kind, quota);
        if (kind == BlockType::None) gapCount = quota;
    }

    // Gaps spread evenly, the first rows taking the extra ones.
    volatile float gapsPerRow = static_cast<float>(gapCount) / static_cast<float>(NumberOfSteps);
    const int32_t evenGaps = static_cast<int32_t>(std::floor(gapsPerRow));
    int32_t extraGaps = gapCount - NumberOfSteps * evenGaps;

    for (int32_t step = 0; step < NumberOfSteps; ++step) {
        const int32_t rowSeed = WrapAdd(WrapAdd(WrapMul(1000, step), WrapMul(Difficulty, entries)), Seed);
        PlannedRow row;
        const int32_t gaps = evenGaps + (extraGaps > 0 ? 1 : 0);
        for (int32_t i = 0; i < gaps; ++i) {
            row.push_back({BlockType::None, rowSeed});
            pool.TakeOne(BlockType::None);
        }
        int32_t free = length - gaps;

        if (const auto exact = pool.FirstOfWidth(free)) {
            row.push_back({*exact, rowSeed});
            pool.TakeOne(*exact);
        } else {
            SeededRandom random(rowSeed);
            while (free > 0) {
                BlockType kind;
                if (const auto fits = pool.FirstOfWidth(free)) {
                    kind = *fits;
                } else {
                    const int32_t candidates = pool.CountFitting(free);
                    if (candidates == 0) {
                        // Nothing left that fits: the cells stay empty rather than overflow the row.
                        Engine::Log::Error(Engine::Format(NoFittingKindText, Difficulty, free, length));
                        for (; free > 0; --free)
                            row.push_back({BlockType::None, rowSeed});
                        break;
                    }
                    kind = pool.FittingAt(free, random.Next(0, candidates));
                }
                pool.TakeOne(kind);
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
    for (PlannedRows& segmentRows : _datas) {
        std::vector<BlockData> blocks;
        if (!segmentRows.empty()) {
            PlannedRow row = std::move(segmentRows.front());
            segmentRows.pop_front();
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
    block.reserve(static_cast<size_t>(attribute->Count()));
    for (ItemType item : attribute->ItemTypes())
        block.push_back(source.GetItemData(item, &generator));
    return block;
}

} // namespace Vesk::Quillo
