// One frame drawn off screen at 540x960 (SDL's offscreen driver, the machine's GL): the
// heaviest shipped level (most renderers and interface graphics), and the screenshot
// test's scene of meshes and text.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "platform/backend/game_window.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/graphic.h"

namespace {

using namespace pw;

// What a scene gives the renderer to do.
size_t Drawables(Engine& engine) {
    return engine.FindObjectsOfType<Renderer>().size() + engine.FindObjectsOfType<Graphic>().size();
}

// Draws either the scene with the most drawables or, when `heaviest` is false, the first in the
// build list. Choosing and loading happen before the timed loop.
void DrawScene(benchmark::State& state, const std::string& assets, bool heaviest) {
    // The last argument, 0, keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Resources::SetRoot(assets);
    Engine engine;
    SceneManager& scenes = engine.sceneManager();
    if (!scenes.LoadBuildList()) {
        state.SkipWithError("no build list");
        return;
    }
    int chosen = 0;
    size_t most = 0;
    if (heaviest) {
        for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i) {
            scenes.LoadScene(i);
            engine.Run(2);
            // Counted after two frames, so objects created at the start are included. On a tie the
            // earlier scene wins.
            if (size_t n = Drawables(engine); n > most) most = n, chosen = i;
        }
    }
    // The search leaves the last scene of the list loaded, so the chosen one has to be loaded
    // again.
    scenes.LoadScene(chosen);
    engine.Run(3);
    backend::GameWindow window;
    std::string error;
    if (!window.Open({}, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        window.Draw(engine);
        // GL may queue commands and return early; waiting here makes each iteration include the
        // drawing itself.
        glFinish();
    }
    state.SetLabel(engine.activeScene()->name() + ", " + std::to_string(Drawables(engine)) +
                   " drawables, " + window.description());
}

void BM_HeaviestShippedLevel(benchmark::State& state) {
    DrawScene(state, PW_SOURCE_DIR "/assets", true);
}
void BM_ScreenshotScene(benchmark::State& state) {
    DrawScene(state, PW_SOURCE_DIR "/tests/backend/assets", false);
}

}  // namespace

BENCHMARK(BM_HeaviestShippedLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenshotScene)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
