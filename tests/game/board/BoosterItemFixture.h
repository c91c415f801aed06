#pragma once
// Shared by the special-item tests: a board container on the fixed clock, the stand-in game mode
// the items bind to, and probe tiles that note every hit they take (cell, cause and frame)
// and survive it, so that a test can count the hits each cell got.
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/container/CreatorItem.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/items/DamageableItem.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/items/NeighborDamaging.h"
#include "game/board/items/SlidingDamaging.h"
#include "game/board/records/ItemData.h"
#include "game/board/boosteritems/BoosterItem.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/board/FakeGameMode.h"

#include <memory>
#include <string>
#include <vector>

namespace BoardTesting {

struct Hit {
    Coord Cell;
    std::string Cause;
    int Frame;
};

inline std::string CauseName(const DamagingPtr& damaging) {
    if (IsCause<BoosterDamaging>(damaging)) return "Booster";
    if (IsCause<MatchedDamaging>(damaging)) return "Matched";
    if (IsCause<SlidingDamaging>(damaging)) return "Sliding";
    if (IsCause<NeighborDamaging>(damaging)) return "Neighbor";
    return "?";
}

// A picture tile that takes every hit, notes it and lives on.
class ProbeTile : public DamageableItem, public ISpriteItem {
public:
    std::string_view ClassName() const override { return "ProbeTile"; }
    void Show() override {}
    void Hide() override {}

    const ItemAsset& Asset() const override { return _asset; }
    void SetAsset(const ItemAsset& asset) override { _asset = asset; }
    void ResetSprite() override {}
    int32_t MatchKey() const override { return _asset.SpriteIndex; }
    bool IsSame(const Item* other) const override { return IsSameAsUsual(*this, other); }

    void TakeDamage(const DamagingPtr& damaging) override {
        const auto* placed = GetGameObject().GetComponent<CreatorItem>();
        Log->push_back({placed ? placed->Coord : Coord::Default, CauseName(damaging),
                        static_cast<int>(Engine::Time::FrameCount())});
        ++Hits;
    }

    std::shared_ptr<std::vector<Hit>> Log;
    int Hits = 0;

private:
    ItemAsset _asset{0};
};

class SpecialItemFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Hits = std::make_shared<std::vector<Hit>>();
    }

    // A board of one-unit cells centred on the world origin ("X" playable, "." hole).
    Creator* MakeBoard(const std::vector<std::string>& rows) {
        const auto columns = static_cast<int32_t>(rows.front().size());
        ModifiedGrid grid(columns, static_cast<int32_t>(rows.size()), 1, Engine::Vector2(0, 0));
        std::vector<int32_t> mask;
        for (const std::string& row : rows)
            for (char c : row)
                mask.push_back(c == 'X' ? 1 : 0);
        grid.Initialize(std::span<const int32_t>(mask));
        Creator* creator = MakeCreator(grid);
        GameMode = Engine::GameObject::Create("GameMode")->AddComponent<FakeGameMode>();
        GameMode->Board = creator;
        return creator;
    }

    // The item of a record kind, placed in its cell and bound to the game mode.
    template <class T> T* Place(Creator* creator, ItemType type, Coord cell) {
        auto record = ItemData::Create(type);
        record->Position = cell;
        Item* item = creator->AddItem(*record);
        if (item && GameMode) item->Initialize(GameMode);
        return dynamic_cast<T*>(item);
    }

    ProbeTile* Probe(Creator* creator, Coord cell, int32_t spriteIndex = 0) {
        auto* object = Engine::GameObject::Create("Probe", &creator->GetGameObject());
        object->GetTransform().SetPosition(CellPosition(*creator, cell));
        object->AddComponent<CreatorItem>();
        auto* probe = object->AddComponent<ProbeTile>();
        probe->SetAsset(ItemAsset(spriteIndex));
        probe->SetHealth(100);
        probe->Log = Hits;
        creator->ChangeItemPosition(probe, cell);
        return probe;
    }

    // Probes in every playable, empty cell of the board.
    void FillProbes(Creator* creator) {
        for (int32_t y = 0; y < creator->Grid().Row(); ++y)
            for (int32_t x = 0; x < creator->Grid().Column(); ++x)
                if (creator->Grid().IsValid(Coord(x, y)) && !creator->FindItem(x, y))
                    Probe(creator, Coord(x, y));
    }

    // The cells hit so far, in order.
    std::vector<Coord> HitCells() const {
        std::vector<Coord> cells;
        for (const Hit& hit : *Hits)
            cells.push_back(hit.Cell);
        return cells;
    }

    // "(1,0) (0,0)"
    static std::string Text(const std::vector<Coord>& cells) {
        std::string text;
        for (const Coord& cell : cells)
            text += (text.empty() ? "" : " ") + Engine::Format("({0},{1})", cell.x, cell.y);
        return text;
    }
    std::string HitText() const { return Text(HitCells()); }

    // "Executed 0.3" and "Completed 0.3" as the item raises them.
    void Follow(BoosterItem* item) {
        item->Executed.Add([this](BoosterItem*, const BoosterItemEventArgs& args) {
            Events.push_back("Executed " + Engine::ToText(args.Duration));
        });
        item->Completed.Add([this](BoosterItem*, const BoosterItemEventArgs& args) {
            Events.push_back("Completed " + Engine::ToText(args.Duration));
        });
    }

    FakeGameMode* GameMode = nullptr;
    std::shared_ptr<std::vector<Hit>> Hits;
    std::vector<std::string> Events;
};

} // namespace BoardTesting
