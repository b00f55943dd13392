// Scene and template files on any bytes: what loads without errors is put in play and
// touched for a few frames (taps, a drag, a swipe, back), as a player would.
#include <cstdlib>

#include "fuzz_setup.h"
#include "platform/input/replay_player.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"

namespace {
constexpr const char* kTouches = R"({ "events": [
    { "frame": 2, "type": "tap", "at": { "viewport": [0.5, 0.5] } },
    { "frame": 4, "type": "drag", "from": { "viewport": [0.3, 0.4] },
      "to": { "viewport": [0.7, 0.6] }, "frames": 6 },
    { "frame": 12, "type": "swipe", "from": { "viewport": [0.5, 0.2] },
      "to": { "viewport": [0.5, 0.8] }, "frames": 3 },
    { "frame": 16, "type": "tap", "at": { "viewport": [0.2, 0.8] } },
    { "frame": 18, "type": "back" } ], "end": 24 })";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pw::fuzz::SetUpOnce();
    pw::Engine engine;
    pw::SceneLoadResult r =
        pw::SceneLoader::FromText("scenes/F.json", pw::fuzz::Text(data, size), 1);
    if (!r.scene) std::abort();
    for (const pw::LoadError& e : r.errors)
        if (e.file.empty() || e.message.empty()) std::abort();  // errors name file and fault
    if (!r.errors.empty()) return 0;
    engine.ActivateScene(engine.AdoptScene(std::move(r.scene)));
    pw::ReplayPlayer touches;
    if (!touches.LoadText("replays/touches.json", kTouches)) std::abort();
    touches.Attach(engine);
    for (int frame = 0; frame < 30 && !touches.finished(); ++frame) touches.Step(1.0f / 60.0f);
    return 0;
}
