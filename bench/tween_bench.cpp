// Stepping 10,000 running tweens in one frame: ours (floats through a getter and a setter,
// and transform moves) beside tweeny driving the same 10,000 floats.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_OurFloatTweens(benchmark::State& state) {
    pw::Engine engine;
    engine.CreateScene("Bench");
    auto& manager = pw::TweenManager::Get();
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        pw::Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1000.0f)
            .SetEase(pw::Ease::OutQuad);
    }
    for (auto _ : state) {
        manager.Step(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_OurFloatTweens)->Unit(benchmark::kMicrosecond);

void BM_TweenyFloatTweens(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(
            tweeny::from(0.0f).to(1.0f).during(1000000).via(tweeny::easing::quadraticOut));
    for (auto _ : state) {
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

}  // namespace

BENCHMARK_MAIN();
