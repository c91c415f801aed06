// A cold start of the game to its first interactive menu frame: SDL's video start, the headless
// display, the packaged data read (configuration, texts, picture sets, the player's level), the
// boot scene, the game scene with its HUD, and the frames up to the one on which the menu's Play
// button takes a press. Each start runs in a child process of its own, so nothing the game keeps
// for a process (loaded files, fonts, textures, records) is warm from the start before; the time
// is the child's own, from before SDL starts to the end of that frame (the program's loading by
// the system is not in it). The player is past the tutorial on a fresh save folder of the run's
// own, as on any start after the first, which opens on the menu.
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/core/EventSystem.h"
#include "engine/ui/core/RectTransform.h"
#include "game/board/planner/RandomLevel.h"
#include "game/data/progress/PlayerData.h"
#include "game/data/rewards/EndOfLevelRewards.h"
#include "game/hud/boot/GameBoot.h"
#include "game/hud/screens/HUDMenuState.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/Wrapper.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace Vesk::Quillo;

struct StartReport {
    double Seconds = 0;
    int Frames = 0; // frames drawn, the boot scene's first included
    bool Reached = false;
};

constexpr int FrameLimit = 600;

// Whether a press on the Play button now would be taken by it; the press is forgotten again.
bool PlayTakesAPress() {
    Wrapper* wrapper = Engine::World::FindObjectOfType<Wrapper>();
    if (!wrapper || !wrapper->HUD() || !dynamic_cast<HUDMenuState*>(wrapper->HUD()->State())) return false;
    MenuHUD* menu = Engine::World::FindObjectOfType<MenuHUD>();
    Engine::Button* play = menu ? menu->PlayButton() : nullptr;
    if (!play || !play->IsInteractable()) return false;
    Engine::Rect r = play->GetComponent<Engine::RectTransform>()->WorldRect();
    Engine::Vector2 centre = Engine::Input::WorldToScreen({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    const bool taken = Engine::EventSystem::PointerDown(centre) && play->IsPressed();
    Engine::EventSystem::Reset();
    return taken;
}

// In the child: one start, timed.
StartReport StartOnce(const std::filesystem::path& save) {
    StartReport report;
    const auto begin = std::chrono::steady_clock::now();
    if (!Engine::PlayerPrefs::OpenSaveDir(save)) return report;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return report;
    Engine::DisplayOptions options;
    options.Headless = true;
    auto display = Engine::Display::Open(options);
    if (!display) return report;
    // Past the tutorial, as the previous run left the player.
    RandomLevel::Install();
    EndOfLevelRewards::Install();
    PlayerData::LoadLevel(3);
    GameBoot::Start();
    while (report.Frames < FrameLimit && !report.Reached) {
        Engine::World::Step(1.0 / 60.0);
        ++report.Frames;
        report.Reached = PlayTakesAPress();
    }
    report.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return report;
}

void BM_ColdStartToInteractiveMenu(benchmark::State& state) {
    char pattern[] = "/tmp/quillo-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    int frames = 0;
    int run = 0;
    for (auto _ : state) {
        const std::filesystem::path save = folder / std::to_string(run++);
        int channel[2];
        if (pipe(channel) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const StartReport report = StartOnce(save);
            const ssize_t written = write(channel[1], &report, sizeof report);
            _exit(written == static_cast<ssize_t>(sizeof report) ? 0 : 1);
        }
        close(channel[1]);
        StartReport report;
        const ssize_t got = read(channel[0], &report, sizeof report);
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (got != static_cast<ssize_t>(sizeof report) || !report.Reached) {
            state.SkipWithError("the menu's Play button never took a press");
            break;
        }
        state.SetIterationTime(report.Seconds);
        frames = report.Frames;
    }
    state.counters["frames"] = frames;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_ColdStartToInteractiveMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
