// The settling of the board: falls, match passes, the hits of groups and of their neighbours.
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/items/IDamageable.h"
#include "game/board/items/IItemDownDuration.h"
#include "game/board/items/IItemMatchDuration.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/items/NeighborDamaging.h"
#include "game/board/boosteritems/BoosterItem.h"
#include "game/board/boosteritems/IMatchBooster.h"
#include "game/play/BoosterItemManager.h"
#include "game/play/GameMode.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace Vesk::Quillo {

namespace {

// Height difference below which a tile counts as already in its row, so float rounding starts no
// tween.
constexpr float SameRow = 1e-4f;
// Sides only: tiles touching at a corner neither join a group nor hit each other.
constexpr Coord Neighbours[] = {Coord(-1, 0), Coord(1, 0), Coord(0, -1), Coord(0, 1)};

// Gives 0 for null and for a tile that is not IDamageable, so the "health - 1 <= 0" tests below
// treat such a tile as dying from one match.
int32_t HealthOf(const Item* item) {
    const auto* damageable = dynamic_cast<const IDamageable*>(item);
    return damageable ? damageable->Health() : 0;
}

} // namespace

// Working table of one match pass. Entries, Pictures and Group run in parallel, one slot per tile,
// and Index leads from a cell to its slot; a slot added to one must be added to the others.
struct GameMode::FloodTable {
    std::vector<std::pair<Coord, FloodItem>> Entries;
    // Each entry's picture side, looked up once per pass: null for tiles that never match.
    std::vector<ISpriteItem*> Pictures;
    std::unordered_map<Coord, size_t> Index;
    // The group each entry joined in the current growth (0: none), so a growth never revisits.
    std::vector<size_t> Group;
    // Raised before each growth, so the first growth is number 1 and 0 stays free to mean "none".
    size_t Current = 0;
};

// Longest fall time the tiles on the board ask for; 0 when none asks or the board is gone.
float GameMode::GetMaxItemDownDuration() const {
    float longest = 0;
    if (Creator* creator = _creator.Get())
        for (IItemDownDuration* tile : creator->GetItems<IItemDownDuration>())
            longest = std::max(longest, tile->Duration());
    return longest;
}

float GameMode::GetMaxItemMatchDuration() const {
    float longest = 0;
    if (Creator* creator = _creator.Get())
        for (IItemMatchDuration* tile : creator->GetItems<IItemMatchDuration>())
            longest = std::max(longest, tile->Duration());
    return longest;
}

// Repeats fall and match until a pass matches nothing, then hands back whether any pass did. The
// flag is carried down the recursion: if passes one and two match and the third does not, the
// third call still holds true from its caller and writes true, which each outer call copies out.
Engine::Routine GameMode::OnRecursiveDownAndMatch(bool isMatched, Slot<bool> out) {
    co_yield OnDown();
    bool matched = false;
    auto slot = MakeSlot<bool>();
    co_yield Run<bool>(OnMatched(slot), slot, [&matched](bool m) { matched = m; });
    isMatched = isMatched || matched;
    if (matched) {
        auto again = MakeSlot<bool>();
        co_yield Run<bool>(OnRecursiveDownAndMatch(isMatched, again), again,
                           [&isMatched](bool m) { isMatched = m; });
    }
    *out = isMatched;
    co_yield isMatched;
}

// Lets the tiles drop into the cells GoDown gave them, one row after another. When nothing has to
// fall, it still waits for the tiles' own durations and reports completion, so OnDownStarted is
// answered by OnDownCompleted on this path too.
Engine::Routine GameMode::OnDown() {
    OnDownStarted();
    const float wait = GetMaxItemDownDuration();
    Creator* creator = _creator.Get();
    if (!creator || !creator->GoDown()) {
        co_yield Engine::Wait::Seconds(wait);
        co_yield nullptr;
        OnDownCompleted();
        co_return;
    }
    // Tiles still stand where they were; group them by the row they fall into.
    std::map<int32_t, std::vector<Engine::Ref<Item>>> rows;
    const std::vector<Item*> tiles = creator->GetItems();
    const std::vector<Coord> cells = creator->GetCoords();
    for (size_t i = 0; i < tiles.size() && i < cells.size(); ++i) {
        const float y = creator->Grid().GetPosition(cells[i]).y;
        // Tiles already at their height are left out, so a row in which nothing moves gets no
        // entry and costs no FallRowSpacing pause.
        if (std::fabs(tiles[i]->GetTransform().Position().y - y) > SameRow)
            rows[cells[i].y].emplace_back(tiles[i]);
    }
    // The map is sorted by row index and rows count downwards, so walking it backwards starts the
    // lowest row first and the tiles above follow.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (const Engine::Ref<Item>& tile : row->second)
            if (Item* item = tile.Get()) {
                // Fetched anew because the routine is suspended between rows and the board may go
                // in the meantime; the tiles are held by handles for the same reason.
                Creator* board = _creator.Get();
                if (!board) break;
                const float y = board->Grid().GetPosition(Coord(0, row->first)).y;
                Engine::Tween::MoveY(item, y, FallDuration).SetEase(Engine::Ease::OutBounce);
            }
        Fell.Raise();
        co_yield Engine::Wait::Seconds(FallRowSpacing);
    }
    // Counted after the last row has been started, so that row can finish its tween before
    // completion is reported.
    co_yield Engine::Wait::Seconds(std::max(FallDuration, wait));
    co_yield nullptr;
    OnDownCompleted();
}

// One match pass: collects the groups, damages them, then damages their neighbours, and writes
// whether anything matched. The order matters, since positions and listeners need the tiles as
// they were before the damage.
Engine::Routine GameMode::OnMatched(Slot<bool> out) {
    MatchedEventArgs args;
    std::vector<Item*> items = GetMatchedItems();
    // Keeps the places of tiles the match finishes, which OnMatchCompleted may reuse for a
    // booster. A tile with health 1 gives 1 - 1 = 0 and is listed; one with health 2 gives 1 and
    // is not. Match boosters are left out whatever their health.
    for (Item* tile : items)
        if (!dynamic_cast<IMatchBooster*>(tile) && HealthOf(tile) - 1 <= 0)
            args.Positions.push_back(tile->GetTransform().Position());
    const std::vector<Item*> found = items;
    // Raised on each pass before any damage, with an empty list when nothing matched.
    _matchedItemChanged.Raise(found);

    // Tiles destroy themselves at the end of the frame at the earliest; the handles keep the
    // reads below safe should one go sooner.
    std::vector<Engine::Ref<Item>> group(items.begin(), items.end());
    for (const Engine::Ref<Item>& tile : group)
        if (auto* damageable = dynamic_cast<IDamageable*>(tile.Get()))
            damageable->TakeDamage(MatchedDamaging::Make());
    float wait = 0;
    for (const Engine::Ref<Item>& tile : group)
        if (auto* duration = dynamic_cast<IItemMatchDuration*>(tile.Get()))
            wait = std::max(wait, duration->Duration());
    // The dying tiles left the table in GetMatchedItems, so the board-wide maximum misses them and
    // the group is measured separately above. Both are read before the neighbours are hit, so a
    // neighbour removed below still counts towards the wait.
    wait = std::max(wait, GetMaxItemMatchDuration());

    std::vector<Item*> live;
    for (const Engine::Ref<Item>& tile : group)
        if (Item* item = tile.Get()) live.push_back(item);
    const std::vector<Item*> removed = GetRemovedNeighboorItems(live);
    // A group whose tiles merely lost health counts as matched too, so OnRecursiveDownAndMatch
    // goes round again.
    const bool matched = !items.empty() || !removed.empty();

    if (matched) {
        // Counts passes, not groups: two groups cleared in the same pass add one.
        ++_gameCompletedEventArgs.MatchCount;
        _matched.Raise(args);
        // Replaces a zero wait after a match only; a pass without one may go on at once.
        if (wait == 0) wait = DefaultMatchWait;
        co_yield Engine::Wait::Seconds(wait);
        co_yield OnMatchCompleted(args);
        co_yield OnMatch();
        co_yield nullptr;
        *out = true;
        co_yield true;
    } else {
        co_yield Engine::Wait::Seconds(wait);
        co_yield OnNotMatch();
        co_yield nullptr;
        *out = false;
        co_yield false;
    }
}

// Collects the tiles of each group that reaches MinMatchCount, and also takes the dying ones off
// the board, so it is not a plain query: calling it twice can give different results. Without a
// board the result is empty.
std::vector<Item*> GameMode::GetMatchedItems() {
    std::vector<Item*> result;
    Creator* creator = _creator.Get();
    if (!creator) return result;
    FloodTable all;
    const std::vector<Item*> tiles = creator->GetItems();
    const std::vector<Coord> cells = creator->GetCoords();
    all.Entries.reserve(tiles.size());
    for (size_t i = 0; i < tiles.size() && i < cells.size(); ++i) {
        all.Index.emplace(cells[i], all.Entries.size());
        all.Entries.push_back({cells[i], FloodItem{tiles[i], false}});
        auto* picture = dynamic_cast<ISpriteItem*>(tiles[i]);
        // A negative match key gives a null picture, which keeps the tile out of every group.
        all.Pictures.push_back(picture && picture->MatchKey() >= 0 ? picture : nullptr);
    }
    all.Group.assign(all.Entries.size(), 0);

    std::vector<size_t> group;
    for (size_t i = 0; i < all.Entries.size(); ++i) {
        // Set only for members of an accepted group, so a tile is returned once. With a minimum of
        // 3, a pair is dropped unmarked, and its second tile is grown from again later under a new
        // growth number.
        if (all.Entries[i].second.IsVisited) continue;
        group.clear();
        ++all.Current;
        // The start is a reference into Entries, which no longer grows at this point, so it stays
        // valid throughout the recursion.
        FloodFill(all.Entries[i].first, all.Entries[i].second, group, all);
        if (static_cast<int32_t>(group.size()) < MinMatchCount()) continue;
        for (size_t member : group) {
            all.Entries[member].second.IsVisited = true;
            result.push_back(all.Entries[member].second.Tile);
        }
    }
    // Dying tiles leave the table now, so that the next fall fills their cells.
    for (Item* tile : result)
        if (HealthOf(tile) - 1 <= 0) creator->RemoveItem(tile);
    return result;
}

// Depth-first growth from one cell: adds the slot of each connected like tile to the group and
// turns back at the grid's edge, an empty cell, a different picture or a tile already taken.
void GameMode::FloodFill(Coord cell, const FloodItem& start, std::vector<size_t>& group, FloodTable& all) {
    Creator* creator = _creator.Get();
    if (!creator || !creator->Grid().IsValid(cell)) return;
    const auto found = all.Index.find(cell);
    if (found == all.Index.end()) return;
    const size_t index = found->second;
    FloodItem& entry = all.Entries[index].second;
    // The first test stops the recursion from circling within this growth; the second keeps out
    // tiles that an earlier group of the pass already claimed.
    if (all.Group[index] == all.Current || entry.IsVisited) return;
    ISpriteItem* picture = all.Pictures[index];
    // The cell's tile is asked whether it is like the group's first, not the other way round.
    if (!entry.Tile || !picture || !picture->IsSame(start.Tile)) return;
    // Must be marked before the neighbours are visited, or two adjacent like tiles would call each
    // other without end.
    all.Group[index] = all.Current;
    group.push_back(index);
    for (const Coord& step : Neighbours)
        FloodFill(Coord(cell.x + step.x, cell.y + step.y), start, group, all);
}

// Damages the tiles beside the given ones and returns those whose health ran out, already off the
// board.
std::vector<Item*> GameMode::GetRemovedNeighboorItems(const std::vector<Item*>& items) {
    std::vector<Item*> removed;
    Creator* creator = _creator.Get();
    if (!creator) return removed;
    std::unordered_set<Item*> hit;
    for (Item* tile : items) {
        // Worked out from where the tile stands, because a dying tile has already left the table.
        const Coord cell = creator->Grid().GetCoord(tile->GetTransform().Position());
        for (const Coord& step : Neighbours) {
            const Coord next(cell.x + step.x, cell.y + step.y);
            if (!creator->Grid().IsValid(next)) continue;
            Item* neighbour = creator->FindItem(next.x, next.y);
            // The set lasts for the whole call, so a tile wedged between two matched ones takes
            // one hit rather than two.
            if (!neighbour || !hit.insert(neighbour).second) continue;
            auto* damageable = dynamic_cast<IDamageable*>(neighbour);
            if (!damageable) continue;
            damageable->TakeDamage(NeighborDamaging::Make());
            if (damageable->Health() <= 0) {
                creator->RemoveItem(neighbour);
                removed.push_back(neighbour);
            }
        }
    }
    return removed;
}

// Places a booster when a pass finished more tiles than the threshold, counted over all its groups
// together. With a threshold of 4, five positions give one and four do not. Sound and pause follow
// only if CreateItem succeeds.
Engine::Routine GameMode::OnMatchCompleted(MatchedEventArgs args) {
    if (static_cast<int32_t>(args.Positions.size()) <= _numberOfMatchesForBooster || !_boosterItemManager) {
        co_yield nullptr;
        co_return;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(args.Positions.size()));
    if (_boosterItemManager->CreateItem(args.Positions[static_cast<size_t>(index)])) {
        AudioService().PlaySfx(Engine::ToUnderlying(AudioType::Magic));
        co_yield Engine::Wait::Seconds(BoosterPlacedWait);
    } else {
        co_yield nullptr;
    }
}

} // namespace Vesk::Quillo
