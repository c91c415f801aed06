// The cost of the frame loop: one frame with 2,000 live sprites that move every frame and are
// drawn headless (the software renderer, as in CI), the same frame without a display (the
// update side alone), and the start-up of a display to its first drawn frame.
#include "bench/Drift.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/WorldRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace Engine;

namespace {

constexpr int SpriteCount = 2000;

// A picture as the art pipeline makes them (128 pixels, a translucent frame), drawn at half a
// cell (48 screen pixels), so every draw scales and blends.
std::shared_ptr<Sprite> TileSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 200));
    SDL_Rect inner{12, 12, 104, 104};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 120, 180, 255, 255));
    return Sprite::FromSurface(s, 256);
}

using BenchSupport::Drift;

void BuildSprites() {
    auto* camera = GameObject::Create("Main Camera");
    camera->GetTransform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    auto sprite = TileSprite();
    // A 40 x 50 field over the whole view, many overlapping, in a few sorting orders.
    for (int i = 0; i < SpriteCount; ++i) {
        Vector3 home{-2.7f + (i % 40) * 0.14f, -4.8f + (i / 40) * 0.195f, 0};
        auto* o = GameObject::Create("Tile");
        o->GetTransform().SetLocalPosition(home);
        auto* r = o->AddComponent<SpriteRenderer>(sprite);
        r->SetSortingOrder(20 - (i / 40) % 10);
        o->AddComponent<Drift>(home, i * 0.37f);
    }
}

std::unique_ptr<Display> OpenHeadless() {
    DisplayOptions options;
    options.Headless = true;
    return Display::Open(options);
}

void BM_FrameWith2000SpritesHeadless(benchmark::State& state) {
    World::Reset();
    auto display = OpenHeadless();
    if (!display) {
        state.SkipWithError("no headless display");
        return;
    }
    BuildSprites();
    World::Step(1.0 / 60);
    for (auto _ : state)
        World::Step(1.0 / 60);
    state.counters["drawn"] = static_cast<double>(WorldRenderer::LastDrawCount());
    state.SetItemsProcessed(state.iterations() * SpriteCount);
    World::Reset();
}
BENCHMARK(BM_FrameWith2000SpritesHeadless)->Unit(benchmark::kMillisecond);

void BM_FrameWith2000SpritesUpdateOnly(benchmark::State& state) {
    World::Reset();
    BuildSprites();
    World::Step(1.0 / 60);
    for (auto _ : state)
        World::Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * SpriteCount);
    World::Reset();
}
BENCHMARK(BM_FrameWith2000SpritesUpdateOnly)->Unit(benchmark::kMillisecond);

// From nothing to a first frame of a boot-like scene: SDL's video start, window, renderer and
// frame, the fonts, a camera, a background, a title and a row of tiles, and one drawn frame.
void BM_StartupToFirstDrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto display = OpenHeadless();
        if (!display) {
            state.SkipWithError("no headless display");
            return;
        }
        auto* camera = GameObject::Create("Main Camera");
        camera->GetTransform().SetLocalPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        auto tile = TileSprite();
        auto* sky = GameObject::Create("Sky");
        auto* skyRenderer = sky->AddComponent<SpriteRenderer>(tile);
        skyRenderer->SetDrawMode(SpriteDrawMode::Sliced);
        skyRenderer->SetSize({6, 10});
        GameObject::Create("Title")->AddComponent<TextRenderer>("Quillo")->SetFontSize(1.2f);
        for (int i = 0; i < 5; ++i) {
            auto* o = GameObject::Create("Tile");
            o->GetTransform().SetLocalPosition({-2 + i * 1.f, -1, 0});
            o->AddComponent<SpriteRenderer>(tile);
        }
        World::Step(1.0 / 60);
        benchmark::DoNotOptimize(display->FramesDrawn());
        state.PauseTiming();
        World::Reset();
        display.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

} // namespace
