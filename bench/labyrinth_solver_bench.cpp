// How long the mirrored labyrinth's data check takes: the breadth-first search over whole
// paths on the shipped board, and on open boards where nothing prunes the paths early.
#include <benchmark/benchmark.h>

#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "riddles/kit/solver.h"
#include "riddles/labyrinth/labirynth_pattern_controller.h"

namespace {

using namespace pw::riddles;

void BM_SolveShippedLabyrinth(benchmark::State& state) {
    pw::Resources::SetRoot(PW_SOURCE_DIR "/assets");
    pw::Engine engine;
    pw::SceneLoadResult loaded = pw::SceneLoader::FromBuild("Lvl34", 0);
    auto* board = loaded.scene->FindByPath("Board")->GetComponent<pw::LabirynthPatternController>();
    const LabirynthRules rules = board->Rules();
    for (auto _ : state) benchmark::DoNotOptimize(Solve(rules, LabirynthRun{}).moves.size());
}
BENCHMARK(BM_SolveShippedLabyrinth)->Unit(benchmark::kMicrosecond);

// The whole data check of the board: the rules read from the scene (with the segment
// template) and the search.
void BM_CheckShippedLabyrinth(benchmark::State& state) {
    pw::Resources::SetRoot(PW_SOURCE_DIR "/assets");
    pw::Engine engine;
    pw::SceneLoadResult loaded = pw::SceneLoader::FromBuild("Lvl34", 0);
    auto* board = loaded.scene->FindByPath("Board")->GetComponent<pw::LabirynthPatternController>();
    for (auto _ : state) {
        const LabirynthRules rules = board->Rules();
        benchmark::DoNotOptimize(Solve(rules, LabirynthRun{}).statesVisited);
    }
}
BENCHMARK(BM_CheckShippedLabyrinth)->Unit(benchmark::kMillisecond);

// rows x 6 points, no walls, the ends in the top row's middle columns: every path up to the
// solution's length is searched.
void BM_SolveOpenLabyrinth(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const int cols = 6;
    LabirynthRules rules;
    for (int r = 0; r < rows; ++r) {
        rules.grid.rows.emplace_back();
        for (int c = 0; c < cols; ++c) {
            LabirynthKind kind = LabirynthKind::mid;
            if (r == rows - 1 && (c == 0 || c == cols - 1)) kind = LabirynthKind::start;
            if (r == 0 && (c == 2 || c == 3)) kind = LabirynthKind::end;
            rules.grid.rows.back().push_back(
                LabirynthCell{kind, {static_cast<float>(c), -static_cast<float>(r)}});
        }
    }
    rules.starts = {LabirynthCoord{rows - 1, 0}, LabirynthCoord{rows - 1, cols - 1}};
    for (auto _ : state) benchmark::DoNotOptimize(Solve(rules, LabirynthRun{}).statesVisited);
    state.counters["states"] = static_cast<double>(Solve(rules, LabirynthRun{}).statesVisited);
}
BENCHMARK(BM_SolveOpenLabyrinth)->Arg(5)->Arg(7)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
