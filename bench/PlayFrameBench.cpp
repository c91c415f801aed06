// The cost of one play frame: the scene the game draws while a level is played, built with the
// board's own code. A 9 x 7 board framed with 4 preview rows below it, its checkerboard, 63 tiles
// and the queued preview tiles from the planner's records of a generated level, a full-screen
// background and a HUD canvas (top bar, counters, progress bar, booster bar).
//
// Cases: the frame drawn headless (SDL's software renderer, as in CI) with the board at rest and
// with one block dragged (moving every frame), the same frame without a display (logic only), and
// how the drawn frame grows with the number of tile sprites on screen.
//
// QUILLO_BENCH_SHOT=<file.png> saves the last drawn frame of the resting board, to see what is
// measured.
#include "bench/Drift.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/CoroutineManager.h"
#include "game/board/container/Creator.h"
#include "game/board/container/ItemTemplates.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/layout/BoardFraming.h"
#include "game/board/layout/GridLayoutFactory.h"
#include "game/board/layout/LayoutSettings.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/planner/RandomLevel.h"
#include "game/board/records/ItemDataJsonConverter.h"
#include "game/data/progress/PlayerData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Vesk::Quillo;

namespace {

constexpr int32_t LevelId = 57;
constexpr int32_t PreviewRows = 4;
const Vesk::Quillo::Padding GamePadding(1.75f, 0.65f, 1.75f, 0.65f);

class RoutineHost : public Component {};

// The player's store on a folder of the benchmark's own, never the real one.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _folder = pattern;
        _open = !_folder.empty() && PlayerPrefs::ResetForTests(_folder / "prefs.sqlite");
    }
    ~ScratchStore() {
        PlayerPrefs::Close();
        std::error_code ignored;
        if (!_folder.empty()) std::filesystem::remove_all(_folder, ignored);
    }
    bool Open() const { return _open; }

private:
    std::filesystem::path _folder;
    bool _open = false;
};

struct PlayScene {
    Creator* Board = nullptr;
    std::vector<Item*> Dragged; // the block a drag moves
    std::vector<Vector3> Homes; // its tiles' cells
};

// Fills the board row by row, left to right, with the planner's blocks (from rows the preview
// does not use), skipping blocks too wide for what is left of a row.
void FillBoard(Creator& creator, size_t firstRow) {
    const int32_t columns = creator.Grid().Column(), rows = creator.Grid().Row();
    std::vector<BlockData> blocks;
    for (size_t r = firstRow; r < creator.NextDatas.size(); ++r)
        for (const auto& segment : creator.NextDatas[r])
            for (const BlockData& block : segment)
                if (!block.empty() &&
                    std::all_of(block.begin(), block.end(), [](auto& r) { return r != nullptr; }))
                    blocks.push_back(block);
    size_t next = 0;
    creator.Datas.assign(static_cast<size_t>(rows), {});
    for (int32_t y = 0; y < rows; ++y) {
        int32_t x = 0;
        for (size_t tries = 0; x < columns && tries < blocks.size(); ++tries) {
            const BlockData& block = blocks[next++ % blocks.size()];
            if (x + static_cast<int32_t>(block.size()) > columns) continue;
            BlockData placed;
            for (const auto& record : block) {
                Json text;
                ItemDataJsonConverter::WriteJson(text, record.get());
                auto copy = ItemDataJsonConverter::ReadJson(text);
                copy->Position = Vesk::Coord(x++, y);
                placed.push_back(copy);
            }
            creator.Datas[static_cast<size_t>(y)].push_back(placed);
        }
    }
}

// A stand-in for the play screen's HUD on one canvas in the game's look.
void BuildHud() {
    Canvas* canvas = UiFactory::CreateCanvas("HUD", 10);
    GameObject* root = &canvas->GetGameObject();
    auto place = [](GameObject& object, Vector2 anchor, Vector2 position) {
        auto* rect = object.GetComponent<RectTransform>();
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition(position);
    };
    Image* top = UiFactory::CreatePanel(root, "TopBar", {1000, 230});
    place(top->GetGameObject(), {0.5f, 1}, {0, -140});
    GameObject* bar = &top->GetGameObject();
    place(UiFactory::CreateText(bar, "Level", "Level 57", 56)->GetGameObject(), {0.5f, 0.5f}, {0, 50});
    Image* fill = UiFactory::CreateProgressBar(bar, "Goal", {560, 50}, 0.35f);
    place(*fill->GetGameObject().Parent(), {0.5f, 0.5f}, {0, -40});
    place(UiFactory::CreateText(bar, "Moves", "35", 72)->GetGameObject(), {0, 0.5f}, {110, 0});
    auto* pause = UiFactory::CreateButton(bar, "Pause", "II", UiFactory::ButtonColor::Blue, {130, 130});
    place(pause->GetGameObject(), {1, 0.5f}, {-100, 0});

    Image* boosters = UiFactory::CreatePanel(root, "BoosterBar", {1000, 220}, "PanelDark");
    place(boosters->GetGameObject(), {0.5f, 0}, {0, 150});
    const char* icons[] = {"IconHammer", "IconShuffle", "IconRemoveTopItems", "IconRemoveSameItems"};
    for (int i = 0; i < 4; ++i) {
        Image* slot = UiFactory::CreatePanel(&boosters->GetGameObject(), "Slot", {180, 180}, "BoosterSlot");
        place(slot->GetGameObject(), {0.5f, 0.5f}, {-345.f + 230.f * i, 0});
        Image* icon = UiFactory::CreatePanel(&slot->GetGameObject(), "Icon", {120, 120}, icons[i]);
        place(icon->GetGameObject(), {0.5f, 0.5f}, {0, 0});
        Image* badge = UiFactory::CreatePanel(&slot->GetGameObject(), "Badge", {70, 70}, "Badge");
        place(badge->GetGameObject(), {1, 1}, {-10, -10});
        Text* count = UiFactory::CreateText(&badge->GetGameObject(), "Count", std::to_string(i + 1), 40,
                                            UiFactory::Paper);
        place(count->GetGameObject(), {0.5f, 0.5f}, {0, 0});
    }
}

// The scene of a level being played, after its tiles have popped in. Without a display the same
// objects are built and stepped, but nothing is drawn.
PlayScene BuildPlayScene() {
    PlayScene scene;
    Vesk::CoroutineManager::Initialize(GameObject::Create("Routines")->AddComponent<RoutineHost>());
    ItemTemplates::EnsureRegistered();

    auto level = std::make_unique<LevelData>(RandomLevel::Get(LevelId));
    level->GridType = GridType::Grid9x7;
    PlayerData::CreateLevel(std::move(level));

    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::FromBytes(40, 62, 104));
    BoardFraming::Initialize(GridType::Grid9x7, PreviewRows, camera->Aspect(), GamePadding);
    BoardFraming::ApplyTo(*camera);
    const ModifiedGrid laidOut = BoardFraming::CreateLaidOutGrid(GridType::Grid9x7);
    const ModifiedGrid board = BoardFraming::CreateBoardGrid(laidOut, GridType::Grid9x7, PreviewRows);

    // The backdrop covers the whole view.
    auto* background = GameObject::Create("Background");
    background->GetTransform().SetLocalPosition({0, 0, 0});
    auto* backRenderer = background->AddComponent<SpriteRenderer>(Sprite::Load("Background"));
    backRenderer->SetDrawMode(SpriteDrawMode::Sliced);
    const float height = 2 * camera->OrthographicSize();
    backRenderer->SetSize({height * camera->Aspect(), height});
    backRenderer->SetSortingOrder(-1000);

    GridLayoutFactory::Create(board);

    const int32_t steps = RandomLevel::StepsPerRow * board.Row();
    scene.Board = CreatorFactory::Create(board, steps);
    scene.Board->NextDataRowCount = PreviewRows;
    FillBoard(*scene.Board, PreviewRows);
    scene.Board->Initialize(0);
    std::vector<Ref<Item>> tiles;
    for (Item* item : scene.Board->GetItems())
        tiles.emplace_back(item);
    Vesk::CoroutineManager::StartCoroutine(scene.Board->ShowItems(tiles));

    BuildHud();

    // Until every tile has popped in (each in turn, then the appear tween).
    for (int i = 0; i < 240; ++i)
        World::Step(1.0 / 60);
    if (Item* middle = scene.Board->FindItem(4, 3)) {
        scene.Dragged = scene.Board->GetBlock(middle);
        for (Item* tile : scene.Dragged)
            scene.Homes.push_back(tile->GetTransform().Position());
    }
    return scene;
}

size_t SpriteCount() {
    size_t count = 0;
    for (Renderer* r : Renderer::ActiveRenderers())
        if (auto* s = dynamic_cast<SpriteRenderer*>(r); s && s->GetSprite()) ++count;
    return count;
}

void Report(benchmark::State& state) {
    state.counters["objects"] = static_cast<double>(World::ObjectCount());
    state.counters["components"] = static_cast<double>(World::ComponentCount());
    state.counters["sprites"] = static_cast<double>(SpriteCount());
}

// One benchmark's world: the store, the data and the scene, torn down afterwards.
class PlayWorld {
public:
    explicit PlayWorld(bool withDisplay) {
        // The generated level reports the packaged data it falls back on; not news here.
        Log::SetStderrEnabled(false);
        World::Reset();
        PlayerData::ResetForTests();
        ItemPictures::ResetForTests();
        if (withDisplay) {
            DisplayOptions options;
            options.Headless = true;
            _display = Display::Open(options);
        }
    }
    ~PlayWorld() {
        World::Reset();
        _display.reset();
        PlayerData::ResetForTests();
        ItemPictures::ResetForTests();
        LayoutSettings::ResetForTests();
        Vesk::CoroutineManager::ResetForTests();
        Log::SetStderrEnabled(true);
    }
    bool Ready(bool withDisplay) const { return _store.Open() && (!withDisplay || _display); }

private:
    ScratchStore _store;
    std::unique_ptr<Display> _display;
};

void BM_PlayFrameDrawn(benchmark::State& state) {
    PlayWorld world(true);
    if (!world.Ready(true)) {
        state.SkipWithError("no headless display or store");
        return;
    }
    BuildPlayScene();
    for (auto _ : state)
        World::Step(1.0 / 60);
    if (const char* shot = std::getenv("QUILLO_BENCH_SHOT")) Display::Current()->SaveScreenshot(shot);
    Report(state);
    state.counters["drawn"] = static_cast<double>(WorldRenderer::LastDrawCount());
    state.counters["copies"] = static_cast<double>(ScaledCopies::Count());
    state.counters["kept"] = static_cast<double>(WorldRenderer::CachedDrawCount());
}
BENCHMARK(BM_PlayFrameDrawn)->Unit(benchmark::kMillisecond);

// A block follows the pointer: its tiles move every frame, the rest of the board stays.
void BM_PlayFrameDrawnWhileDragging(benchmark::State& state) {
    PlayWorld world(true);
    if (!world.Ready(true)) {
        state.SkipWithError("no headless display or store");
        return;
    }
    PlayScene scene = BuildPlayScene();
    float phase = 0;
    for (auto _ : state) {
        phase += 0.1f;
        const float dx = 0.8f * std::sin(phase);
        for (size_t i = 0; i < scene.Dragged.size(); ++i)
            scene.Dragged[i]->GetTransform().SetPosition(scene.Homes[i] + Vector3(dx, 0, 0));
        World::Step(1.0 / 60);
    }
    Report(state);
    state.counters["kept"] = static_cast<double>(WorldRenderer::CachedDrawCount());
}
BENCHMARK(BM_PlayFrameDrawnWhileDragging)->Unit(benchmark::kMillisecond);

void BM_PlayFrameLogicOnly(benchmark::State& state) {
    PlayWorld world(false);
    if (!world.Ready(false)) {
        state.SkipWithError("no store");
        return;
    }
    BuildPlayScene();
    for (auto _ : state)
        World::Step(1.0 / 60);
    Report(state);
}
BENCHMARK(BM_PlayFrameLogicOnly)->Unit(benchmark::kMillisecond);

using BenchSupport::Drift;

// How the drawn frame grows with the sprites on screen: the board's own tile sprites at the
// board's cell size (about 48 pixels), over half of them tinted or translucent as on the board,
// all moving, so nothing can be kept from one frame to the next.
void BM_FrameGrowthWithMovingTiles(benchmark::State& state) {
    PlayWorld world(true);
    if (!world.Ready(true)) {
        state.SkipWithError("no headless display or store");
        return;
    }
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(10); // 48 pixels a unit, as the framed 9 x 7 board
    const char* names[] = {"SingleBlockBackground", "SingleBlock", "SingleBlockShiny", "Cell"};
    const Color tints[] = {Color::White(), Color::FromBytes(168, 207, 235), Color::White().WithAlpha(0.5f),
                           Color::White()};
    const auto count = static_cast<int>(state.range(0));
    const int columns = 11, perLayer = columns * 20;
    for (int i = 0; i < count; ++i) {
        const int cell = i % perLayer;
        Vector3 home{-5.f + cell % columns, -9.5f + cell / columns + 0.1f * (i / perLayer % 5), 0};
        auto* o = GameObject::Create("Tile");
        o->GetTransform().SetLocalPosition(home);
        auto* r = o->AddComponent<SpriteRenderer>(Sprite::Load(names[i % 4]));
        r->SetColor(tints[(i / 4 + i) % 4]);
        r->SetSortingOrder(i / perLayer);
        o->AddComponent<Drift>(home, i * 0.37f);
    }
    World::Step(1.0 / 60);
    for (auto _ : state)
        World::Step(1.0 / 60);
    state.SetComplexityN(count);
    state.counters["sprites"] = static_cast<double>(SpriteCount());
    state.counters["drawn"] = static_cast<double>(WorldRenderer::LastDrawCount());
}
BENCHMARK(BM_FrameGrowthWithMovingTiles)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
