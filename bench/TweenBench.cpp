// The cost of one tween frame with a screenful of tweens running: 1,000 moves, scales and
// value tweens (the board's fall animates a few hundred at once), and the same count in short
// looping sequences.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Engine;

namespace {

// Tweens each benchmark sets up, and the item count per iteration, so the reported rate is in
// tweens rather than frames.
constexpr int TweenCount = 1000;

// The lambdas keep a reference to values and an index below TweenCount, so the vector must hold
// that many elements and outlive the tweens.
void StartMixedTweens(std::vector<GameObject*>& objects, std::vector<float>& values) {
    for (int i = 0; i < TweenCount; ++i) {
        // With 300 objects, i = 0, 300, 600 and 900 share one object and, as 300 divides by 3, one
        // kind of tween.
        GameObject* o = objects[i % objects.size()];
        switch (i % 3) {
        case 0:
            // A duration of 1e6 at 1/60 per update takes some 60 million updates, so loop ends
            // stay out of the measurement.
            Tween::Move(o, Vector3(1, 2, 0), 1e6f).SetLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            Tween::ScaleY(o, 2, 1e6f).SetEase(Ease::OutElastic).SetLoops(-1);
            break;
        default:
            Tween::To<float>([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; },
                             1.f, 1e6f)
                .SetLoops(-1);
        }
    }
}

void BM_TweenFrame(benchmark::State& state) {
    World::Reset();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 300; ++i)
        objects.push_back(GameObject::Create("tile"));
    std::vector<float> values(TweenCount);
    StartMixedTweens(objects, values);
    for (auto _ : state)
        TweenManager::Update(1.f / 60, 1.f / 60);
    state.SetItemsProcessed(state.iterations() * TweenCount);
    World::Reset();
}
BENCHMARK(BM_TweenFrame);

void BM_TweenSequenceFrame(benchmark::State& state) {
    World::Reset();
    std::vector<GameObject*> objects;
    // 250 objects with four tweens each give the 1,000 that SetItemsProcessed counts; the interval
    // is not counted.
    for (int i = 0; i < TweenCount / 4; ++i)
        objects.push_back(GameObject::Create("hand"));
    // One pass lasts 0.2 + 0.4 + 0.2 + 0.4 + 1 = 2.2, about 132 updates, so step changes and
    // restarts are measured too.
    for (GameObject* o : objects)
        Sequence::Create()
            .Append(Tween::Scale(o, 1.f, 0.2f).SetEase(Ease::OutBack))
            .Append(Tween::Move(o, Vector3(1, 0, 0), 0.4f))
            .Append(Tween::Scale(o, 0.6f, 0.2f))
            .Append(Tween::Move(o, Vector3(0, 0, 0), 0.4f))
            .AppendInterval(1)
            .SetLoops(-1);
    for (auto _ : state)
        TweenManager::Update(1.f / 60, 1.f / 60);
    state.SetItemsProcessed(state.iterations() * TweenCount);
    World::Reset();
}
BENCHMARK(BM_TweenSequenceFrame);

} // namespace
