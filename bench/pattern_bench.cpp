// How long the unlock pad's data check takes: the search for a stroke and the count of
// every stroke of the target's length, on the shipped 3 x 3 grid and on a 4 x 4 one.
#include <benchmark/benchmark.h>

#include "riddles/kit/solver.h"
#include "riddles/pattern/pattern_rules.h"

namespace {

using namespace pw::riddles;

// A target of `n` points snaking through the rows of a `size` x `size` grid.
PatternTarget Snake(int size, int n) {
    PatternTarget t{{}, true, true};
    for (int i = 0; i < n; ++i) {
        const int r = i / size, c = r % 2 == 0 ? i % size : size - 1 - i % size;
        t.points.push_back({r, c});
    }
    return t;
}

PatternGrid Square(int size) {
    return {std::vector<int>(static_cast<size_t>(size), size)};
}

void BM_PatternSolve(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
    const PatternStrokeRules rules(Square(size), Snake(size, n));
    for (auto _ : state) benchmark::DoNotOptimize(Solve(rules, rules.Start()).statesVisited);
}
BENCHMARK(BM_PatternSolve)
    ->Args({3, 7})
    ->Args({3, 9})
    ->Args({4, 12})
    ->Unit(benchmark::kMicrosecond);

void BM_PatternCountStrokes(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
    const PatternTarget target = Snake(size, n);
    StrokeCount count;
    for (auto _ : state) {
        count = CountStrokes(Square(size), target);
        benchmark::DoNotOptimize(count.accepted);
    }
    state.counters["strokes"] = static_cast<double>(count.strokes);
    state.counters["entered"] = static_cast<double>(count.dotsEntered);
    state.counters["complete"] = count.complete ? 1 : 0;
}
BENCHMARK(BM_PatternCountStrokes)
    ->Args({3, 4})
    ->Args({3, 7})
    ->Args({3, 9})
    ->Args({4, 6})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
