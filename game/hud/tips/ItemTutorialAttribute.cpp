/*
 * Lifts a block of tiles over an overlay that explains it, and adds special item kinds to a saved
 * pool. OnExecute remembers the block and its sorting order, then creates the overlay; a tap ends
 * the tip as shown, a failure as unshown. RestoreTargets undoes the lift from what was remembered.
 * The special items' constructors call Introduce, so the pool is updated when the tip object is
 * built, not when the tip is shown.
 */
#include "game/hud/tips/ItemTutorialAttribute.h"

#include "engine/core/GameObject.h"
#include "framework/serialization/JsonPrefs.h"
#include "game/board/items/Item.h"
#include "game/board/records/ItemData.h"
#include "game/hud/tips/ItemTutorialOverlay.h"
#include "game/play/BoosterItemListPrefsData.h"

#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace Vesk::Quillo {

namespace {

// The block's tiles while every one of them lives; nothing once any is gone (the level it was
// queued in has ended, or the tiles were cleared meanwhile).
std::vector<Item*> LiveTiles(const TipBlock& block) {
    std::vector<Item*> tiles;
    for (const Engine::Ref<Item>& tile : block) {
        Item* live = tile.Get();
        // One dead tile rejects the whole block, so no tip points at part of one; an empty block
        // gives the same empty result.
        if (!live) return {};
        tiles.push_back(live);
    }
    return tiles;
}

} // namespace

void ItemTutorialAttribute::OnExecute(const TipTarget& data) {
    const TipBlock* block = std::get_if<TipBlock>(&data);
    if (!block) {
        OnExecuted(false);
        return;
    }
    try {
        const std::vector<Item*> tiles = LiveTiles(*block);
        if (tiles.empty()) throw std::runtime_error("the block is gone");
        // Stored before the first tile is lifted, so RestoreTargets knows which tiles to put back
        // if a later step throws.
        _block = *block;
        // The first tile's order stands for the whole block: RestoreTargets gives it to every tile
        // still alive.
        _order = tiles.front()->Order();
        for (Item* tile : tiles)
            if (tile->Order() != TipOrder) tile->SetOrder(TipOrder);
        const Engine::Vector3 first = tiles.front()->GetTransform().Position();
        // Centres the bubble between the first and last tile: x values 1 and 3 give 2. A single
        // tile gives its own x.
        const float x =
            tiles.size() >= 2 ? (first.x + tiles.back()->GetTransform().Position().x) * 0.5f : first.x;
        CreateTutorialOverlay<ItemTutorialOverlay>(PlayCanvas(), Engine::Vector3(x, first.y, 0),
                                                   LocalizedText());
        if (!Overlay()) throw std::runtime_error("no overlay");
    } catch (const std::exception&) {
        // Nothing to point at or nothing to speak through: the tiles go back under the board's
        // order rather than staying lifted over everything.
        EndUnshown();
    }
}

void ItemTutorialAttribute::OnOverlayClick() {
    EndShown();
}

void ItemTutorialAttribute::RestoreTargets() {
    for (const Engine::Ref<Item>& tile : _block)
        if (Item* live = tile.Get()) live->SetOrder(_order);
    // Emptying the block makes a second call do nothing.
    _block.clear();
}

void ItemTutorialAttribute::Introduce(std::initializer_list<ItemType> kinds) {
    for (ItemType kind : kinds) {
        // Read afresh for each kind, so a record saved in the previous round is taken into
        // account.
        auto pool = Serialization::JsonPrefs::Read<BoosterItemListPrefsData>();
        std::shared_ptr<ItemData> record = ItemData::Create(kind);
        if (!record) continue;
        // The exact runtime class is compared, so two kinds whose records share a class take one
        // place in the pool.
        const std::type_info& recordClass = typeid(*record);
        bool held = false;
        for (const auto& existing : pool->Datas)
            held = held || (existing && typeid(*existing) == recordClass);
        if (held) continue;
        pool->Datas.push_back(record);
        Serialization::JsonPrefs::Save(*pool);
    }
}

HorizontalItemTutorialAttribute::HorizontalItemTutorialAttribute(std::string_view type,
                                                                 std::string_view localizationKey)
    : ItemTutorialAttribute(type, localizationKey) {
    // The vertical rocket has no tip of its own: it comes with the horizontal one.
    Introduce({ItemType::HorizontalRocket, ItemType::VerticalRocket});
}

VerticalItemTutorialAttribute::VerticalItemTutorialAttribute(std::string_view type,
                                                             std::string_view localizationKey)
    : ItemTutorialAttribute(type, localizationKey) {
    // The horizontal tip introduces this kind too; if the pool already holds its record, nothing
    // is added here.
    Introduce({ItemType::VerticalRocket});
}

RainbowItemTutorialAttribute::RainbowItemTutorialAttribute(std::string_view type,
                                                           std::string_view localizationKey)
    : ItemTutorialAttribute(type, localizationKey) {
    Introduce({ItemType::Rainbow});
}

DynamiteItemTutorialAttribute::DynamiteItemTutorialAttribute(std::string_view type,
                                                             std::string_view localizationKey)
    : ItemTutorialAttribute(type, localizationKey) {
    Introduce({ItemType::Dynamite});
}

} // namespace Vesk::Quillo
