// Game logic per frame on every level of the build, headless: 600 idle frames after the
// start, and the frames of the level's solve replay. Each row reports the mean and the
// worst frame in this thread's CPU time; the last line names the slowest level.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>

#include "ads/ads_controller.h"
#include "platform/device/device.h"
#include "platform/input/replay_player.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/ad_network.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

// This thread's CPU time in microseconds: on a shared machine wall time counts the
// frames other processes took.
double CpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Worst {
    double mean = 0, worst = 0;
    std::string row;
};
Worst gSlowest;

struct Setup {
    Setup() {
        pw::Log::SetStderr(false);
        data = fs::temp_directory_path() / ("pw_level_bench_" + std::to_string(::getpid()));
        fs::create_directories(data);
        pw::Device::Reset();
        pw::Device::SetSeedOverride(1);
        pw::Device::SetPersistentDataPath(data.string() + "/");
        pw::Resources::SetRoot(PW_SOURCE_DIR "/assets");
        pw::AdsController::SetSettings({});
        pw::SimulatedAdNetwork::SetDefaultScript({});
    }
    ~Setup() { fs::remove_all(data); }
    fs::path data;
};

// Times each frame that `step` runs (false: no more frames) and sets the counters in
// microseconds. A frame in which a scene was built or activated counts apart: loading is
// not game logic (an async load builds the next level in the frame it is asked for).
template <class Step>
void TimeFrames(benchmark::State& state, pw::Engine& engine, const std::string& row, int frames,
                Step step) {
    double total = 0, worst = 0, load = 0;
    int count = 0, worstFrame = -1;
    for (int i = 0; i < frames; ++i) {
        const pw::Scene* before = engine.activeScene();
        const int64_t built = engine.sceneManager().scenesBuilt();
        const double t0 = CpuMicros();
        if (!step()) break;
        const double us = CpuMicros() - t0;
        if (engine.activeScene() != before || engine.sceneManager().scenesBuilt() != built) {
            load = std::max(load, us);
            continue;
        }
        total += us;
        if (us > worst) worst = us, worstFrame = i;
        ++count;
    }
    state.counters["frames"] = count;
    state.counters["mean_us"] = count ? total / count : 0;
    state.counters["worst_us"] = worst;
    state.counters["load_us"] = load;
    state.counters["worst_at"] = worstFrame;
    if (count && worst > gSlowest.worst) gSlowest = {total / count, worst, row};
}

void Idle(benchmark::State& state, std::string level) {
    for (auto _ : state) {
        Setup setup;
        pw::Engine engine;
        engine.sceneManager().LoadBuildList();
        engine.sceneManager().LoadScene(level);
        engine.Run(2, kFrame);  // loaded and started
        TimeFrames(state, engine, level + " idle", 600, [&] {
            engine.Step(kFrame);
            return true;
        });
    }
}

void Solve(benchmark::State& state, std::string level, std::string replay) {
    for (auto _ : state) {
        Setup setup;
        pw::Engine engine;
        engine.sceneManager().LoadBuildList();
        pw::ReplayPlayer player;
        if (!player.LoadFile(replay)) {
            state.SkipWithError("the solve replay does not load");
            return;
        }
        engine.sceneManager().LoadScene(level);
        player.Attach(engine);
        TimeFrames(state, engine, level + " solve", 100000, [&] {
            if (player.finished()) return false;
            player.Step(kFrame);
            return true;
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> levels;
    {
        Setup setup;
        pw::Engine engine;
        if (!engine.sceneManager().LoadBuildList()) return 1;
        levels = engine.sceneManager().buildList();
    }
    // Build index 0 is the loading screen, which moves on by itself.
    for (size_t i = 1; i < levels.size(); ++i) {
        const std::string& level = levels[i];
        benchmark::RegisterBenchmark(("Idle/" + level).c_str(), Idle, level)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        const fs::path replay = fs::path(PW_SOURCE_DIR) / "replays" / (level + ".solve.json");
        if (fs::exists(replay))
            benchmark::RegisterBenchmark(("Solve/" + level).c_str(), Solve, level, replay.string())
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::cout << "Slowest: " << gSlowest.row << ", mean " << gSlowest.mean << " us, worst "
              << gSlowest.worst << " us\n";
    return 0;
}
