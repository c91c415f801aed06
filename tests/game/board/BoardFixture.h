#pragma once
// Shared by the board tests: a headless world with the routine host set, the first packaged
// picture set, boards framed by the camera like a level frames them, and a stand-in for the game
// mode's input wiring (press starts the drag and the selection, every frame moves them, release
// drops).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "framework/CoroutineManager.h"
#include "game/board/container/Creator.h"
#include "game/board/container/DragManager.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/layout/LayoutSettings.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/board/container/SelectionManager.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace BoardTesting {

using namespace Vesk::Quillo;
using Vesk::Coord;

class RoutineHost : public Engine::Component {};

// The game mode's part in a move, reduced to the drag: what the level's game mode wires up.
class BoardDriver : public Engine::Component {
public:
    struct Drop {
        Item* Tile;
        bool Changed;
    };

    void Bind(Creator* creator) {
        _creator = creator;
        _drag = std::make_unique<DragManager>(
            creator->Grid(), DragManager::Direction::Horizontal,
            [creator](Coord c) { return creator->FindItem(c.x, c.y) != nullptr; });
        _drag->IsTopMost = false;
        _selection = std::make_unique<SelectionManager>(creator->Grid());
        creator->ItemDown.Add([this](Item* item, const CreatorItemEventArgs&) {
            _drag->Start(item);
            _selection->Select(_drag->DragingItems());
        });
        creator->ItemUp.Add([this](Item*, const CreatorItemEventArgs&) {
            _drag->Stop();
            _selection->Unselect();
        });
        _drag->Dropped.Add([this](Item* item, bool changed) {
            Drops.push_back({item, changed});
            if (changed) _creator->UpdateItems();
        });
    }

    DragManager& Drag() { return *_drag; }
    SelectionManager& Selection() { return *_selection; }
    std::vector<Drop> Drops;

protected:
    void Update() override {
        if (!_drag) return;
        _drag->Update();
        if (_drag->IsDrag()) _selection->Update();
    }

private:
    Creator* _creator = nullptr;
    std::unique_ptr<DragManager> _drag;
    std::unique_ptr<SelectionManager> _selection;
};

class BoardFixture : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        Testing::HeadlessFixture::SetUp();
        Vesk::CoroutineManager::Initialize(
            Engine::GameObject::Create("Routines")->AddComponent<RoutineHost>());
        ItemPictures::ResetForTests();
    }

    void TearDown() override {
        Testing::HeadlessFixture::TearDown();
        Vesk::CoroutineManager::ResetForTests();
        ItemPictures::ResetForTests();
    }

    // A board of the given mask ("X" playable, "." hole, one string per row) framed with
    // previewRows rows below it, as a level frames its board.
    ModifiedGrid FramedGrid(const std::vector<std::string>& rows, int32_t previewRows) {
        const auto columns = static_cast<int32_t>(rows.front().size());
        const auto count = static_cast<int32_t>(rows.size());
        const LayoutFraming framing = LayoutSettings::Frame(
            count + previewRows, columns, MainCamera().Aspect(), Padding(0.5f, 0.3f, 0.5f, 0.3f));
        MainCamera().SetOrthographicSize(framing.OrthographicSize);
        const Engine::Vector2 origin(framing.Origin.x,
                                     framing.Origin.y + static_cast<float>(previewRows) * 0.5f);
        ModifiedGrid grid(columns, count, 1, origin);
        std::vector<int32_t> mask;
        for (const std::string& row : rows)
            for (char c : row)
                mask.push_back(c == 'X' ? 1 : 0);
        grid.Initialize(std::span<const int32_t>(mask));
        return grid;
    }

    Creator* MakeCreator(const ModifiedGrid& grid, int32_t previewRows = 1) {
        auto* creator = Engine::GameObject::Create("Creator")->AddComponent<Creator>();
        creator->SetGrid(grid);
        creator->NextDataRowCount = previewRows;
        return creator;
    }

    // Records from JSON text, as the level files and the saved board give them.
    template <class T> T Parse(const std::string& text) {
        T value;
        std::string error;
        EXPECT_TRUE(Engine::FromJsonText(text, value, &error)) << error;
        return value;
    }

    Engine::Vector3 CellPosition(const Creator& creator, Coord cell) const {
        const Engine::Vector2 p = creator.Grid().GetPosition(cell);
        return {p.x, p.y, 0};
    }
};

} // namespace BoardTesting
