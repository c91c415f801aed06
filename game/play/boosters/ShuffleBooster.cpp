/*
 * Swaps picture tiles within their shuffle families while keeping the block outlines in place.
 * Candidates picks the tiles, and Pair either tests whether a swap exists or carries the swaps
 * out. OnExecute records the cells of each block first, lets Pair move tiles and cut their links,
 * and then links whatever tiles now stand in those cells. That order matters, since the old
 * outlines can't be read once Pair has run. The game mode's Shuffle comes last and receives the
 * completion callback.
 */
#include "game/play/boosters/ShuffleBooster.h"

#include "framework/CoroutineManager.h"
#include "framework/IAlertService.h"
#include "framework/IAudioService.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/TermKeys.h"
#include "framework/media/AudioType.h"
#include "framework/utilities/CoroutineUtil.h"
#include "framework/utilities/SeededRandom.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/kinds/IDefaultShuffleItem.h"
#include "game/board/kinds/IJailShuffleItem.h"
#include "game/board/kinds/ISlidingFrozenShuffleItem.h"
#include "game/board/kinds/ISlidingShuffleItem.h"
#include "game/board/kinds/IVaultShuffleItem.h"
#include "game/board/kinds/IWideShuffleItem.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/play/GameMode.h"

#include <algorithm>
#include <functional>
#include <typeindex>

namespace Vesk::Quillo {

namespace {

// A tile's shuffle family, tested in this order, and whether another tile belongs to it.
struct Family {
    std::type_index Type;
    std::function<bool(Item*)> Has;
};

// Membership is a cast to the interface T, so classes that share the interface can swap with each
// other.
template <class T> Family FamilyOf() {
    return {typeid(T), [](Item* item) { return dynamic_cast<T*>(item) != nullptr; }};
}

const std::vector<Family>& Families() {
    // The order decides for a tile that implements several of these interfaces: the first match is
    // its family.
    static const std::vector<Family> families{
        FamilyOf<IDefaultShuffleItem>(), FamilyOf<IJailShuffleItem>(),
        FamilyOf<IVaultShuffleItem>(),   FamilyOf<IWideShuffleItem>(),
        FamilyOf<ISlidingShuffleItem>(), FamilyOf<ISlidingFrozenShuffleItem>(),
    };
    return families;
}

// The family of a tile; a tile of none is a family of its class alone.
Family FamilyOfItem(Item* item) {
    for (const Family& family : Families())
        if (family.Has(item)) return family;
    // Here the exact class counts, so a derived class does not belong to its base's family.
    const std::type_index own = typeid(*item);
    return {own, [own](Item* other) { return std::type_index(typeid(*other)) == own; }};
}

} // namespace

std::vector<Item*> ShuffleBooster::Candidates() const {
    std::vector<Item*> candidates;
    GameMode* mode = GetGameMode();
    Creator* creator = mode ? mode->GetCreator() : nullptr;
    if (!creator) return candidates;
    for (Item* item : creator->GetItems()) {
        auto* picture = dynamic_cast<ISpriteItem*>(item);
        if (dynamic_cast<IShuffleItem*>(item) && picture &&
            ChooseImageManager::IsValidIndex(picture->Asset().SpriteIndex))
            candidates.push_back(item);
    }
    return candidates;
}

// Each tile leaves the pool before its partner is drawn, so it can't draw itself or a tile handled
// earlier. Of A, B and C in one family, A may draw B or C, B only C, and C nobody. A drawn partner
// stays in the pool and may move again.
bool ShuffleBooster::Pair(const std::vector<Item*>& candidates, bool apply) {
    Creator* creator = GetGameMode()->GetCreator();
    std::vector<Item*> pool = candidates;
    SeededRandom random;
    bool changed = false;
    for (Item* item : candidates) {
        const Family family = FamilyOfItem(item);
        std::erase(pool, item);
        // The cell is read at this point and not up front, because an earlier swap may have moved
        // the tile.
        const Coord cell = creator->GetCoord(item);
        std::vector<Item*> partners;
        for (Item* other : pool)
            if (family.Has(other) && creator->GetCoord(other) != cell) partners.push_back(other);
        if (partners.empty()) continue;
        // The trial run stops at the first possible swap, before anything has moved.
        if (!apply) return true;
        Item* partner = partners[static_cast<size_t>(random.Next(0, static_cast<int32_t>(partners.size())))];
        const Coord other = creator->GetCoord(partner);
        if (other != cell) changed = true;
        creator->ChangeItemPosition(item, other);
        creator->ChangeItemPosition(partner, cell);
        for (Item* moved : {item, partner})
            if (auto* anchored = dynamic_cast<AnchoredItem*>(moved)) {
                // A moved tile must not stay tied to the neighbours it left; OnExecute sets the
                // links for the new cells.
                anchored->SetRight(nullptr);
                anchored->SetLeft(nullptr);
            }
    }
    return changed;
}

bool ShuffleBooster::IsAvailable() {
    // Pair uses the mode and the creator without a test, so both are checked before it is called.
    if (!GetGameMode() || !GetGameMode()->GetCreator()) return false;
    return Pair(Candidates(), false);
}

BoosterResponse ShuffleBooster::OnExecute() {
    GameMode* mode = GetGameMode();
    Creator* creator = mode->GetCreator();
    const std::vector<Item*> candidates = Candidates();

    // Where the blocks stand now, row by row from the top and each row from the left.
    std::vector<std::vector<Coord>> outlines;
    const ModifiedGrid& grid = creator->Grid();
    for (int32_t y = 0; y < grid.Row(); ++y)
        for (int32_t x = 0; x < grid.Column(); ++x) {
            Item* item = grid.IsValid(Coord(x, y)) ? creator->FindItem(x, y) : nullptr;
            if (!item) continue;
            std::vector<Item*> block = creator->GetBlock(item);
            if (block.size() < 2) continue;
            std::sort(block.begin(), block.end(),
                      [&](Item* a, Item* b) { return creator->GetCoord(a).x < creator->GetCoord(b).x; });
            // After sorting by column the front is the leftmost tile, so a block is recorded once,
            // from that tile.
            if (block.front() != item) continue; // not the block's first cell: already recorded
            std::vector<Coord> cells;
            for (Item* part : block)
                cells.push_back(creator->GetCoord(part));
            outlines.push_back(std::move(cells));
            // Jumps to the block's last column: for columns 2 to 4, x becomes 4 and the loop goes
            // on at 5.
            x = outlines.back().back().x;
        }

    if (!Pair(candidates, true)) return BoosterResponse(false);

    // Neighbouring cells are linked in pairs and in both directions: three cells give two links.
    for (const std::vector<Coord>& cells : outlines)
        for (size_t i = 1; i < cells.size(); ++i) {
            auto* left = dynamic_cast<AnchoredItem*>(creator->FindItem(cells[i - 1].x, cells[i - 1].y));
            auto* right = dynamic_cast<AnchoredItem*>(creator->FindItem(cells[i].x, cells[i].y));
            // A cell whose tile can't be anchored gets no link.
            if (!left || !right) continue;
            right->SetLeft(left);
            left->SetRight(right);
        }

    // The sound plays after a delay and its callback uses this object, hence the WhileAlive
    // wrapper.
    StartRoutine(Utilities::CoroutineUtil::WaitAndDo(
        DiceDelay, WhileAlive([this] { Audio().PlaySfx(Engine::ToUnderlying(AudioType::Dice)); })));
    if (!mode->Shuffle(candidates, CompletedCallback())) {
        Alert().Show(Localization::LocalizationManager::Terms()[Localization::TermKeys::BoosterShuffleInfo],
                     AlertType::Info);
        return BoosterResponse(false);
    }
    return BoosterResponse(true);
}

} // namespace Vesk::Quillo
