// Loading large data files: a replay of 20,000 taps and a scene of 5,000 objects. Both ask
// for the JSON path of every event or object they read, so a path lookup that searched the
// whole document would make loading quadratic in the file's size.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/input/replay_player.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"

namespace {

std::string TapReplay(int taps) {
    std::string s = R"({ "events": [)";
    for (int i = 0; i < taps; ++i)
        s += std::string(i ? "," : "") + R"({ "frame": )" + std::to_string(i * 2) +
             R"(, "type": "tap", "at": { "viewport": [0.5, 0.5] } })";
    return s + "] }";
}

std::string ManyObjects(int objects) {
    std::string s = R"({ "name": "S", "objects": [)";
    for (int i = 0; i < objects; ++i)
        s += std::string(i ? "," : "") + R"({ "name": "O)" + std::to_string(i) +
             R"(", "position": [1, 2, 3], "components": [ { "type": "BoxCollider" } ] })";
    return s + "] }";
}

void BM_LoadReplay20000Taps(benchmark::State& state) {
    const std::string text = TapReplay(20000);
    for (auto _ : state) {
        pw::ReplayPlayer player;
        benchmark::DoNotOptimize(player.LoadText("r.json", text));
    }
}
BENCHMARK(BM_LoadReplay20000Taps)->Unit(benchmark::kMillisecond);

void BM_LoadScene5000Objects(benchmark::State& state) {
    const std::string text = ManyObjects(5000);
    pw::Engine engine;
    for (auto _ : state) {
        pw::SceneLoadResult r = pw::SceneLoader::FromText("scenes/S.json", text, 1);
        benchmark::DoNotOptimize(r.scene.get());
    }
}
BENCHMARK(BM_LoadScene5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
