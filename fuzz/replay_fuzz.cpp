// Replay files on any bytes: a replay it accepts plays into a small scene for a bounded
// number of frames; one it refuses says why.
#include <cstdlib>

#include "fuzz_setup.h"
#include "platform/input/replay_player.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pw::fuzz::SetUpOnce();
    pw::ReplayPlayer player;
    if (!player.LoadText("replays/fuzz.json", pw::fuzz::Text(data, size))) {
        if (player.errors().empty()) std::abort();
        return 0;
    }
    pw::Engine engine;
    auto scene = pw::SceneLoader::FromText("scenes/F.json", R"({ "name": "F", "objects": [
        { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
          "components": [ { "type": "Camera" } ] },
        { "name": "Cube", "components": [ { "type": "BoxCollider" } ] } ] })",
                                           1);
    if (!scene.errors.empty()) std::abort();
    engine.ActivateScene(engine.AdoptScene(std::move(scene.scene)));
    player.Attach(engine);
    for (int frame = 0; frame < 240 && !player.finished(); ++frame) player.Step(1.0f / 60.0f);
    return 0;
}
