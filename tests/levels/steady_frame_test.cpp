// A steady frame of a loaded scene in which nothing happens allocates nothing. This binary
// replaces the global operator new to count.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "audio/background_music_player.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_loader.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"
#include "support/shipped_game.h"

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Our operator new allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace pw {

class Idler : public Component {
public:
    float t = 0;
    void Update() override { t += Time::deltaTime(); }
    void FixedUpdate() override { t -= Time::deltaTime(); }
    void LateUpdate() override { transform()->SetLocalPosition({t, 0, 0}); }
};
PW_REGISTER_COMPONENT(Idler)

namespace {

using SteadyFrame = EngineTest;

TEST_F(SteadyFrame, AllocatesNothing) {
    std::string objects;
    for (int i = 0; i < 50; ++i)
        objects += std::string(i ? "," : "") + R"({ "name": "O)" + std::to_string(i) +
                   R"(", "position": [)" + std::to_string(i * 2) +
                   R"(, 0, 0], "components": [ { "type": "Idler" }, { "type": "BoxCollider" } ],
                      "children": [ { "name": "C" } ] })";
    // A resting body on a floor, the touch input and the physics world in their steady state.
    objects += R"(, { "name": "Floor", "position": [0, -1, 0], "scale": [200, 1, 200],
                      "components": [ { "type": "BoxCollider" } ] },
                  { "name": "Crate", "position": [0, 5, 0],
                    "components": [ { "type": "BoxCollider" }, { "type": "Rigidbody" } ] })";
    auto r = SceneLoader::FromText("scenes/S.json",
                                   R"({ "name": "S", "objects": [)" + objects + "]}", 1);
    ASSERT_TRUE(r.errors.empty());
    engine.ActivateScene(engine.AdoptScene(std::move(r.scene)));
    Input::Get();
    Frames(600);  // starts and first-frame work done, the crate fallen and asleep
    const long before = gAllocations.load();
    Frames(120);
    EXPECT_EQ(gAllocations.load() - before, 0);
}

// Every level of the build, idle after its start: a steady frame allocates nothing. A
// change of music track starts a routine and a sound entry, which allocate; such a change
// happens once a track (tens of seconds) and is counted as not steady, so a window in
// which the track changed is measured again.
using SteadyLevelFrame = ShippedGameTest;

TEST_F(SteadyLevelFrame, EveryLevelIdlesWithoutAllocating) {
    const std::vector<std::string> levels = build();
    for (size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i]);
        PlayScene(levels[i], 600);  // loaded, started, tweens of the start done
        long allocated = -1;
        for (int window = 0; window < 3 && allocated != 0; ++window) {
            BackgroundMusicPlayer* music = BackgroundMusicPlayer::instance();
            const int track = music ? music->currentClipId : -1;
            const long before = gAllocations.load();
            Frames(120);
            if (music && music->currentClipId != track) continue;  // not a steady window
            allocated = gAllocations.load() - before;
        }
        EXPECT_EQ(allocated, 0);
    }
}

}  // namespace
}  // namespace pw
