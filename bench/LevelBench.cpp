// The cost of starting the game and of building a level: from nothing (no display, no packaged
// data read, no records) to the first drawn frame of the game scene with the player's level built,
// and the build of one level in a running scene (tear-down of the last one, framing, background,
// planned rows, board, game mode, warning lights, the first frame of its fill). Each run uses a
// store of its own in a temporary folder.
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/store/PreferenceStore.h"
#include "game/board/planner/RandomLevel.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/data/rewards/EndOfLevelRewards.h"
#include "game/play/controller/GameScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace Vesk::Quillo;

namespace {

class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _folder = pattern;
        Engine::PlayerPrefs::ResetForTests(_folder / "prefs.sqlite");
    }
    ~TempStore() {
        Engine::PlayerPrefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::filesystem::path _folder;
};

std::unique_ptr<Engine::Display> OpenHeadless() {
    Engine::DisplayOptions options;
    options.Headless = true;
    return Engine::Display::Open(options);
}

// Everything read once per run is forgotten, so the next start reads it again.
void ForgetEverything() {
    Engine::World::Reset();
    PlayerData::ResetForTests();
    ChooseImageManager::ResetForTests();
    GameConfiguration::ResetForTests();
    Engine::PlayerPrefs::DeleteAll();
}

// The game scene as the program starts it, run for its first frame.
GameManager* BuildGameScene() {
    RandomLevel::Install();
    EndOfLevelRewards::Install();
    GameManager* manager = GameScene::Build({});
    Engine::World::Step(1.0 / 60);
    return manager;
}

void BM_ColdStartToFirstFrameOfALevel(benchmark::State& state) {
    TempStore store;
    for (auto _ : state) {
        auto display = OpenHeadless();
        if (!display) {
            state.SkipWithError("no headless display");
            return;
        }
        GameManager* manager = BuildGameScene();
        benchmark::DoNotOptimize(display->FramesDrawn());
        if (!manager->IsPlaying()) state.SkipWithError("no level was built");
        state.PauseTiming();
        ForgetEverything();
        display.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToFirstFrameOfALevel)->Unit(benchmark::kMillisecond);

void BM_BuildALevel(benchmark::State& state) {
    TempStore store;
    auto display = OpenHeadless();
    if (!display) {
        state.SkipWithError("no headless display");
        return;
    }
    GameManager* manager = BuildGameScene();
    int32_t tiles = 0;
    for (auto _ : state) {
        manager->Restart();
        Engine::World::Step(1.0 / 60);
        state.PauseTiming();
        tiles = static_cast<int32_t>(manager->Mode()->GetCreator()->GetAllItems().size());
        state.ResumeTiming();
    }
    state.counters["tiles"] = tiles;
    ForgetEverything();
}
BENCHMARK(BM_BuildALevel)->Unit(benchmark::kMillisecond);

} // namespace
