/*
 * Turns short token strings into a running level, plays it through injected pointer input and
 * records what the game mode reports. SetUp replaces the shared state (prefs, configuration,
 * player data, pictures) and makes the camera; Start then builds the level and sets Board, Mode
 * and Lights, which the playing and reading helpers depend on. Drag only feeds input and a few
 * frames, so a test calls Settle after it before looking at the outcome. Results are read in two
 * ways: Order, TimeOf and IndexOf search the Events list, while Picture and LegalMoves look at the
 * board as it stands.
 */
#pragma once
// Shared by the play tests: a level on the fixed 1/60 s clock, built as the level controller
// builds one (definition, board container, goals, game mode, warning lights, Begin), from a small
// hand-made saved board and hand-made rising rows, with every game-mode event noted with its
// simulated time. Drawing is off unless a test opens the headless display.
//
// Boards are written one string per row from the top, one token per cell, tokens apart by spaces:
//   .  an empty cell          #  a hole in the shape
//   a..h  a picture tile (picture 0..7); letters written together ("ab") form one block
//   W W2 W3  wood of one to three layers    S  stone
//   R  horizontal rocket      V  vertical rocket      D  dynamite      *  rainbow
// Rising rows use the same tokens for one bottom segment ('.' leaves a gap of one cell).
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "framework/CoroutineManager.h"
#include "framework/serialization/JsonPrefs.h"
#include "game/board/container/Creator.h"
#include "game/board/container/ItemTemplates.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/layout/GridLayoutFactory.h"
#include "game/board/layout/LayoutSettings.h"
#include "game/board/records/BlockData.h"
#include "game/board/records/ItemData.h"
#include "game/board/records/ItemType.h"
#include "game/board/records/SpriteItemData.h"
#include "game/board/boosteritems/BoosterItem.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/GoalsEvaluatorFactory.h"
#include "game/data/progress/PlayerData.h"
#include "game/play/BoosterItemListPrefsData.h"
#include "game/play/BoosterItemManager.h"
#include "game/play/GameMode.h"
#include "game/play/GameModeFactory.h"
#include "game/play/GameModeType.h"
#include "game/play/WarningGridLayout.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace PlayTesting {

using namespace Vesk::Quillo;
using Vesk::Coord;

// An empty component, there only because the coroutine manager is initialized with a component on
// a live game object.
class RoutineHost : public Engine::Component {};

// Tests fill this with designated initializers, which must follow the order of the fields here;
// fields left out keep the defaults.
struct LevelSpec {
    // Each string must cover the same number of cells, since the grid has one column count for all
    // rows.
    std::vector<std::string> Board;
    std::vector<std::string> Rows; // one per step, bottom segment only
    int32_t Steps = 10;
    int32_t MandatoryHeight = 1;
    GameModeType Mode = GameModeType::Default;
    // Stored in the level before the game mode is created, so a test can begin part way through
    // the step goal.
    int32_t StartStep = 0;
};

struct Noted {
    double Time;
    std::string Text;
};

class PlayFixture : public Testing::WorldFixture {
protected:
    // Rows of space kept for the preview queue when the camera is framed. The number of rows
    // actually queued comes from the configuration in Start, not from this constant.
    static constexpr int32_t PreviewRows = 4;

    void SetUp() override {
        WorldFixture::SetUp();
        // The temporary prefs store is created before the player data is reset and dropped last in
        // TearDown, so the state in between is set up and cleared with it in place.
        _store = std::make_unique<Testing::TempPrefsStore>();
        // A default-constructed configuration is used, so the expected results rest on the
        // defaults in code and not on the packaged values. A derived fixture that wants the
        // packaged ones resets it after this SetUp.
        GameConfiguration::SetInstanceForTests(std::make_unique<GameConfigurationData>());
        PlayerData::ResetForTests();
        ItemPictures::ResetForTests();
        Vesk::CoroutineManager::Initialize(
            Engine::GameObject::Create("Routines")->AddComponent<RoutineHost>());
        ItemTemplates::EnsureRegistered();
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        // The tiles lie in the plane z = 0, so the camera stands back from it. Its orthographic
        // size is set later by MakeGrid, once the size of the board is known.
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        Camera = cameraObject->AddComponent<Engine::Camera>();
        Camera->SetBackgroundColor(Engine::Color{0.09f, 0.11f, 0.16f, 1});
        Engine::Input::EnsureInstalled();
    }

    void TearDown() override {
        // The world destroys the game mode, so the pointer is cleared first. The managers and
        // shared data are reset only after the world's objects are gone, and the display and prefs
        // store go last.
        Mode = nullptr;
        WorldFixture::TearDown();
        Vesk::CoroutineManager::ResetForTests();
        ItemPictures::ResetForTests();
        PlayerData::ResetForTests();
        GameConfiguration::ResetForTests();
        _display.reset();
        _store.reset();
    }

    // A headless frame to draw into (540 x 960), for screenshots.
    void OpenDisplay() {
        Engine::DisplayOptions options;
        options.Width = 540;
        options.Height = 960;
        options.Headless = true;
        _display = Engine::Display::Open(options);
        // A failed ASSERT returns from this helper but does not end the test that called it;
        // Display() then gives null.
        ASSERT_NE(_display, nullptr);
    }
    Engine::Display* Display() const { return _display.get(); }
    std::filesystem::path SaveScreenshot(const std::string& name) {
        // OpenDisplay must have succeeded before this, as the display is used without a check. The
        // path is returned even when saving failed, which is reported as a test failure.
        auto path = std::filesystem::current_path() / "test-screenshots" / (name + ".png");
        EXPECT_TRUE(_display->SaveScreenshot(path)) << path;
        return path;
    }

    // The special-item kinds the player has met, as the tips leave them.
    static void SetPool(const std::vector<ItemType>& kinds) {
        // The list is saved as a whole, so each call replaces the earlier pool and an empty vector
        // leaves no kinds to draw from. It goes through the prefs and so belongs after SetUp.
        BoosterItemListPrefsData pool;
        for (ItemType kind : kinds)
            pool.Datas.push_back(ItemData::Create(kind));
        Vesk::Serialization::JsonPrefs::Save(pool);
    }

    // ---- building a level ----

    static std::vector<std::string> Tokens(const std::string& row) {
        // Extraction skips runs of spaces, so rows may be padded to line up with each other.
        std::istringstream in(row);
        std::vector<std::string> tokens;
        for (std::string token; in >> token;)
            tokens.push_back(token);
        return tokens;
    }

    // Null means that the token is not a special one. Callers rule out '.' and '#' first and then
    // read null as a run of picture letters.
    static std::shared_ptr<ItemData> Record(const std::string& token) {
        if (token == "W") return ItemData::Create(ItemType::Wooden);
        if (token == "W2") return ItemData::Create(ItemType::Woodenx2);
        if (token == "W3") return ItemData::Create(ItemType::Woodenx3);
        if (token == "S") return ItemData::Create(ItemType::Stone);
        if (token == "R") return ItemData::Create(ItemType::HorizontalRocket);
        if (token == "V") return ItemData::Create(ItemType::VerticalRocket);
        if (token == "D") return ItemData::Create(ItemType::Dynamite);
        if (token == "*") return ItemData::Create(ItemType::Rainbow);
        return nullptr;
    }

    // The blocks of one token, the first cell at column x.
    static std::vector<BlockData> Blocks(const std::string& token) {
        // An empty cell and a hole both give one block without records. The cell still has to be
        // counted, which Width does for it.
        if (token == "." || token == "#") return {BlockData{}};
        if (auto special = Record(token)) return {BlockData{special}};
        BlockData block;
        for (char c : token) {
            auto record = ItemData::Create(ItemType::Default);
            // The picture index exists only on the sprite record, hence the cast. It is the
            // distance from 'a', so 'c' gives picture 2.
            if (auto* picture = dynamic_cast<SpriteItemData*>(record.get()))
                picture->Asset = ItemAsset(c - 'a');
            block.push_back(record);
        }
        // The letters of one token share a block: "ab" gives one block of two tiles, while "a b"
        // comes here twice and gives two blocks of one.
        return {block};
    }

    static int32_t Width(const std::string& token) {
        // Special tokens are tested before the length is used, because "W3" has two characters but
        // fills one cell, while "ab" fills two.
        if (token == "." || token == "#" || Record(token)) return 1;
        return static_cast<int32_t>(token.size());
    }

    ModifiedGrid MakeGrid(const std::vector<std::string>& board) {
        // One entry per cell, row by row from the top, 1 inside the shape and 0 for a hole. The
        // row "ab . #" adds 1, 1, 1, 0 and has a width of 4.
        std::vector<int32_t> mask;
        int32_t columns = 0;
        for (const std::string& row : board) {
            int32_t width = 0;
            for (const std::string& token : Tokens(row)) {
                for (int32_t i = 0; i < Width(token); ++i)
                    mask.push_back(token == "#" ? 0 : 1);
                width += Width(token);
            }
            // The last row decides the column count, so a row of another width would put the mask
            // out of step with the grid.
            columns = width;
        }
        const auto rows = static_cast<int32_t>(board.size());
        // The frame is made for the board and the preview rows together: a board of 4 rows is
        // framed as 8.
        const LayoutFraming framing = LayoutSettings::Frame(rows + PreviewRows, columns, Camera->Aspect(),
                                                            Padding(0.5f, 0.3f, 0.5f, 0.3f));
        Camera->SetOrthographicSize(framing.OrthographicSize);
        // With cells of size 1, moving the origin by half the preview rows shifts the board 2
        // units, so that the spare space lies together on one side of it and not half above and
        // half below.
        const Engine::Vector2 origin(framing.Origin.x,
                                     framing.Origin.y + static_cast<float>(PreviewRows) * 0.5f);
        ModifiedGrid grid(columns, rows, 1, origin);
        grid.Initialize(std::span<const int32_t>(mask));
        return grid;
    }

    static std::vector<Creator::SavedRow> SavedBoard(const std::vector<std::string>& board) {
        std::vector<Creator::SavedRow> saved;
        for (size_t y = 0; y < board.size(); ++y) {
            Creator::SavedRow row;
            int32_t x = 0;
            for (const std::string& token : Tokens(board[y])) {
                for (BlockData& block : Blocks(token)) {
                    // Positions are board cells, not offsets in the block. In the row "a . bc" the
                    // a gets column 0 and the block gets columns 2 and 3; an empty block has
                    // nothing to mark.
                    for (size_t i = 0; i < block.size(); ++i)
                        block[i]->Position = Coord(x + static_cast<int32_t>(i), static_cast<int32_t>(y));
                    // Gaps are left out of a saved row, since the positions already show them. The
                    // row itself is kept even when empty, so there is one per board string.
                    if (!block.empty()) row.push_back(block);
                }
                x += Width(token);
            }
            saved.push_back(row);
        }
        return saved;
    }

    // Unlike a saved row, a rising row keeps its empty blocks: no positions are written here, so
    // the order of the blocks alone tells where a gap lies.
    static Creator::NextRow RisingRow(const std::string& text) {
        std::vector<BlockData> segment;
        for (const std::string& token : Tokens(text))
            for (BlockData& block : Blocks(token))
                segment.push_back(block);
        return Creator::NextRow{segment};
    }

    // Builds the level and begins it; the board's tiles are then appearing.
    GameMode* Start(const LevelSpec& spec) {
        auto definition = std::make_unique<LevelData>();
        definition->ID = 1;
        definition->GameModeType = spec.Mode;
        definition->MandatoryHeight = spec.MandatoryHeight;
        auto goal = std::make_shared<StepEndedGoal>();
        goal->NumberOfSteps = spec.Steps;
        definition->Goals.push_back(goal);
        // The goals factory below takes no arguments, so the current level, with its goal and
        // step, has to be in place before it is called.
        PlayerData::CreateLevel(std::move(definition));
        PlayerData::Level().SetStep(spec.StartStep);

        const ModifiedGrid grid = MakeGrid(spec.Board);
        auto* creator = Engine::GameObject::Create("Creator")->AddComponent<Creator>();
        creator->SetGrid(grid);
        creator->NextDataRowCount = GameConfiguration::Instance().NextDataRowCount();
        // A board of only '.' and '#' gives rows without blocks. Datas is then left unset, so the
        // level begins without a saved board instead of with an empty one.
        bool anyTile = false;
        for (const auto& row : SavedBoard(spec.Board))
            anyTile = anyTile || !row.empty();
        if (anyTile) creator->Datas = SavedBoard(spec.Board);
        // The first string is the first row to rise; the order of the strings is the order of the
        // steps.
        for (const std::string& row : spec.Rows)
            creator->NextDatas.push_back(RisingRow(row));
        Board = creator;
        Mode = GameModeFactory::Create(creator, GoalsEvaluatorFactory::Create());
        Lights = GridLayoutFactory::CreateWarning(creator->Grid(), Mode);
        // The handlers must be added before Begin, or the first events of the level, Locked and
        // Began, could be missed.
        Follow(Mode);
        Mode->Begin();
        return Mode;
    }

    // ---- the noted events ----

    void Note(const std::string& text) { Events.push_back({Engine::Time::GameTimeDouble(), text}); }

    // Events are noted in the order in which they are raised. Tests compare these texts letter by
    // letter, so changing a wording here means changing the expected orders too.
    void Follow(GameMode* mode) {
        mode->ImagesChanged.Add([this] { Note("ImagesChanged"); });
        mode->Began().Add([this] { Note("Began"); });
        mode->Completed.Add([this](const GameCompletedEventArgs& a) {
            Note(Engine::Format("Completed({0},{1},{2},{3})", a.Succeed ? "won" : "lost", a.MatchCount,
                                a.TileLeft, a.StepsLeft));
        });
        mode->Completing.Add([this](const GameCompletingEventArgs& a) {
            Note(Engine::Format("Completing({0},{1})", a.Succeed ? "won" : "lost", a.StepsLeft));
        });
        mode->UpCompleted().Add([this] { Note("UpCompleted"); });
        mode->UpStarted().Add([this] { Note("UpStarted"); });
        mode->DownCompleted().Add([this] { Note("DownCompleted"); });
        mode->DownStarted().Add([this] { Note("DownStarted"); });
        mode->MatchedItemChanged().Add([this](const std::vector<Item*>& items) {
            Note(Engine::Format("MatchedItemChanged({0})", items.size()));
        });
        mode->StepCompleted().Add(
            [this](const StepCompletedEventArgs& a) { Note(Engine::Format("StepCompleted({0})", a.Step)); });
        // This count can be lower than the one in MatchedItemChanged: a rainbow joining two tiles
        // is noted there as 3 and here as 2.
        mode->Matched().Add(
            [this](const MatchedEventArgs& a) { Note(Engine::Format("Matched({0})", a.Positions.size())); });
        mode->Dropped().Add([this](bool changed) { Note(changed ? "Dropped(moved)" : "Dropped(same)"); });
        mode->ItemDestructed.Add([this](Item*) { Note("ItemDestructed"); });
        mode->Fell.Add([this] { Note("Fell"); });
        mode->InteractableChanged.Add([this](bool v) { Note(v ? "Unlocked" : "Locked"); });
        mode->Ended().Add([this] { Note("Ended"); });
        mode->BoosterItemCreated.Add([this](BoosterItem* item) {
            Note(Engine::Format("BoosterItemCreated({0})", item->ClassName()));
        });
        mode->Started.Add([this] { Note("Started"); });
    }

    // The noted events from index from on, runs of one event written once with their count
    // ("Fell*3").
    std::string Order(size_t from = 0) const {
        std::string text;
        for (size_t i = from; i < Events.size();) {
            // Only neighbouring events with the same text are merged, and their times are ignored.
            // Three ItemDestructed in a row become "ItemDestructed*3", but one that comes after
            // another event starts a new run. The scan from j = i counts at least the event
            // itself, so the outer loop moves on each time.
            size_t j = i;
            while (j < Events.size() && Events[j].Text == Events[i].Text)
                ++j;
            if (!text.empty()) text += ", ";
            text += Events[i].Text;
            if (j - i > 1) text += "*" + std::to_string(j - i);
            i = j;
        }
        return text;
    }

    // The time of the first event of that text at or after index from; -1 when none.
    double TimeOf(const std::string& text, size_t from = 0) const {
        for (size_t i = from; i < Events.size(); ++i)
            if (Events[i].Text == text) return Events[i].Time;
        return -1;
    }
    size_t IndexOf(const std::string& text, size_t from = 0) const {
        for (size_t i = from; i < Events.size(); ++i)
            if (Events[i].Text == text) return i;
        // The size of the list means none was found. Passed on to TimeOf as a start, it finds
        // nothing either and gives -1.
        return Events.size();
    }

    // ---- playing ----

    // Runs frames until the board takes input again (or the level completed); false when that did
    // not happen within the given simulated seconds.
    bool Settle(float seconds = 60) {
        // The bound is in game time, not real time: the default 60 s is about 3600 frames of 1/60
        // s.
        const double end = Engine::Time::GameTimeDouble() + seconds;
        // One frame runs before the first look, so that work set off just before the call can
        // begin; a board that has not yet reacted would otherwise pass for a settled one.
        RunFrames(1);
        while (Engine::Time::GameTimeDouble() < end) {
            // All three must hold in the same frame, as input may be open while the mode or a
            // special item still has work under way.
            if (Mode->Interactable() && !Mode->IsRunning() && !Mode->Boosters()->Tracked()) return true;
            RunFrames(1);
        }
        return false;
    }

    Engine::Vector3 CellPosition(Coord cell) const {
        const Engine::Vector2 p = Board->Grid().GetPosition(cell);
        return {p.x, p.y, 0};
    }

    // Drags the tile of a cell by dx columns and lets go, as the player does.
    void Drag(Coord from, int32_t dx) {
        // The press, the four moves and the release each get a frame of their own, six in all or
        // 0.1 s. The frames end just after the release, long before a fall or a match is over.
        const Engine::Vector3 start = CellPosition(from);
        const Engine::Vector3 end = CellPosition(Coord(from.x + dx, from.y));
        Engine::Input::InjectPointerDownAtWorld(start);
        RunFrames(1);
        const int steps = 4;
        for (int i = 1; i <= steps; ++i) {
            // The pointer covers the way in quarters: for dx = -2 it stands at -0.5, -1, -1.5 and
            // -2 columns from the start, so the tile is dragged along and does not jump.
            const float t = static_cast<float>(i) / steps;
            Engine::Input::InjectPointerMoveAtWorld(start + (end - start) * t);
            RunFrames(1);
        }
        Engine::Input::InjectPointerUpAtWorld(end);
        RunFrames(1);
    }

    // Every drop the player could make now: the cell of a block's first tile and a column offset.
    std::vector<std::pair<Coord, int32_t>> LegalMoves() const {
        std::vector<std::pair<Coord, int32_t>> moves;
        const ModifiedGrid& grid = Board->Grid();
        // Validity is tested first, so a cell beyond the edge or in a hole ends a scan without
        // being looked up.
        auto open = [&](Coord c) { return grid.IsValid(c) && !Board->FindItem(c.x, c.y); };
        for (const std::vector<Item*>& block : Board->GetBlocks()) {
            if (block.empty() || !block.front()->IsEnabled() || !block.front()->Interactable) continue;
            const Coord first = Board->GetCoord(block.front());
            const Coord last = Board->GetCoord(block.back());
            // The scan stops at the first closed cell because a block can't pass through another.
            // In "a a . . a c" the a at column 4 gets -1 and -2 and nothing to the right, where
            // the c stands.
            for (int32_t dx = -1; open(Coord(first.x + dx, first.y)); --dx)
                moves.push_back({first, dx});
            // To the right the last tile leads, so the room is measured from there, but the move
            // is still recorded with the first tile's cell and the offset applies to the whole
            // block.
            for (int32_t dx = 1; open(Coord(last.x + dx, last.y)); ++dx)
                moves.push_back({first, dx});
        }
        return moves;
    }

    // "ab.c" per row: the pictures of the board by cell ('.' empty, '#' hole, 'X' other kinds).
    std::string Picture() const {
        std::string text;
        for (int32_t y = 0; y < Board->Grid().Row(); ++y) {
            if (y) text += "/";
            for (int32_t x = 0; x < Board->Grid().Column(); ++x) {
                if (!Board->Grid().IsValid(Coord(x, y))) {
                    text += '#';
                    continue;
                }
                // The lookup may give null for an empty cell; the cast of a null pointer is null
                // as well, so it can come before the test.
                Item* item = Board->FindItem(x, y);
                auto* picture = dynamic_cast<ISpriteItem*>(item);
                if (!item)
                    text += '.';
                else if (picture && !dynamic_cast<BoosterItem*>(item) && picture->Asset().SpriteIndex >= 0)
                    text += static_cast<char>('a' + picture->Asset().SpriteIndex);
                else
                    text += item->ClassName().substr(0, 1);
            }
        }
        return text;
    }

    // The world's game objects own what these four point to, and the fixture does not delete them.
    // The camera is set by SetUp, the others are null until Start.
    Engine::Camera* Camera = nullptr;
    Creator* Board = nullptr;
    GameMode* Mode = nullptr;
    WarningGridLayout* Lights = nullptr;
    // Grows through the whole test and is not cleared between moves; a test notes its size before
    // a move and passes that as the from of the search helpers.
    std::vector<Noted> Events;

private:
    std::unique_ptr<Testing::TempPrefsStore> _store;
    // Null unless a test calls OpenDisplay.
    std::unique_ptr<Engine::Display> _display;
};

} // namespace PlayTesting
