// How long the data checks' solver takes on riddles of the shipped sizes and a size up.
#include <benchmark/benchmark.h>

#include "riddles/circuits/circuits_rules.h"
#include "riddles/hanoi_gears/hanoi_gears_rules.h"
#include "riddles/kit/solver.h"

namespace {

using namespace pw::riddles;

void BM_SolveHanoi(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    HanoiState start{{{}, {}, {}}};
    for (int s = n; s >= 1; --s) start.wires[0].push_back(s);
    const HanoiRules rules{2, n};
    for (auto _ : state) benchmark::DoNotOptimize(Solve(rules, start).moves.size());
}
BENCHMARK(BM_SolveHanoi)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_SolveGearGrid(benchmark::State& state) {
    // The harder shipped grid: 5 x 4 with two gaps, a gold gear needing three neighbours.
    using C = GearCell;
    const C n = C::Normal, g = C::Gold, e = C::Empty, x = C::Gap;
    const GearGridState start{
        {{n, e, e, n}, {e, x, e, e}, {e, e, g, e}, {n, e, x, e}, {e, e, e, n}}};
    const GearGridRules rules{3, 1};
    for (auto _ : state) benchmark::DoNotOptimize(Solve(rules, start).moves.size());
}
BENCHMARK(BM_SolveGearGrid)->Unit(benchmark::kMillisecond);

void BM_SolveCircuitGrid(benchmark::State& state) {
    // A 4 x 3 grid of corners and straights, every tile but source and lamp turnable.
    CircuitGrid grid{4, 3, {}};
    const std::vector<std::vector<int>> kinds{{1, 2}, {0, 2}, {3, 2}, {0, 1}};
    for (int i = 0; i < 12; ++i) grid.tiles.push_back({true, false, true, kinds[i % 4]});
    grid.tiles[0] = {true, true, false, {2}};
    grid.tiles[11] = {true, false, false, {0}};
    const CircuitGridRules rules{{11}};
    for (auto _ : state) benchmark::DoNotOptimize(Solve(rules, grid).statesVisited);
}
BENCHMARK(BM_SolveCircuitGrid)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
