// Stepping 10,000 running tweens in one frame: ours (floats through a getter and a setter,
// and transform moves) beside tweeny driving the same 10,000 floats.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"

namespace {

// Both float benchmarks use this count, so their items per second can be set side by side.
constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_OurFloatTweens(benchmark::State& state) {
    pw::Engine engine;
    engine.CreateScene("Bench");
    // The tweens are made through the static Tweens calls and stepped here by hand, so the loop
    // times the manager alone and not a whole engine frame.
    auto& manager = pw::TweenManager::Get();
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        // The vector has its full size from the start and never grows, so the pointers held by the
        // closures stay valid.
        float* v = &values[i];
        // A length of 1000 at 1/60 per step takes 60,000 steps, so the early iterations all carry
        // the full load of running tweens.
        pw::Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1000.0f)
            .SetEase(pw::Ease::OutQuad);
    }
    for (auto _ : state) {
        manager.Step(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    // One item is one tween advanced by one frame.
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_OurFloatTweens)->Unit(benchmark::kMicrosecond);

void BM_TweenyFloatTweens(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    // Built to match the float benchmark above: the same range and curve, and 1,000,000 / 16 =
    // 62,500 steps to the end against 60,000 there.
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(
            tweeny::from(0.0f).to(1.0f).during(1000000).via(tweeny::easing::quadraticOut));
    for (auto _ : state) {
        // The integer argument matters: tweeny takes it as time in the units of during(), while a
        // float would be a fraction of the whole tween.
        for (int i = 0; i < kTweens; ++i) values[i] = tweens[i].step(16);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenyFloatTweens)->Unit(benchmark::kMicrosecond);

void BM_OurTransformMoves(benchmark::State& state) {
    pw::Engine engine;
    engine.CreateScene("Bench");
    auto& manager = pw::TweenManager::Get();
    for (int i = 0; i < kTweens; ++i) {
        pw::Transform* t = pw::GameObject::Create("T")->transform();
        pw::Tweens::LocalMove(t, {1, 2, 3}, 1000.0f).SetEase(pw::Ease::InOutSine);
    }
    for (auto _ : state) manager.Step(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_OurTransformMoves)->Unit(benchmark::kMicrosecond);

// Doors and ships on curved paths: 1,000 objects each on a Bezier path of four waypoints
// (40 samples), stepped once per frame.
void BM_OurCurvedPaths(benchmark::State& state) {
    pw::Engine engine;
    engine.CreateScene("Bench");
    auto& manager = pw::TweenManager::Get();
    // A cubic Bezier path takes three points per waypoint, so these twelve make the four curves:
    // 12 / 3 = 4.
    const std::vector<pw::Vector3> points{{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 0, 1},
                                          {1, 0, 1}, {2, 1, 1}, {3, 0, 0}, {2, 0, 0},
                                          {3, 1, 0}, {4, 0, 0}, {3, 0, 0}, {4, 1, 0}};
    for (int i = 0; i < 1000; ++i) {
        pw::Transform* t = pw::GameObject::Create("Door")->transform();
        pw::Tweens::Path(t, points, 1000.0f, pw::PathType::CubicBezier)
            .SetEase(pw::Ease::InOutSine);
    }
    manager.Step(kFrame, kFrame);  // the curves are sampled when the paths start
    for (auto _ : state) manager.Step(kFrame, kFrame);
    // Counted with the 1,000 objects made here, not with kTweens.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_OurCurvedPaths)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
