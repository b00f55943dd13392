// Every level of the build played with random touches: taps, drags, swipes, twists, back,
// pause and resume, a few thousand frames each, from a fixed seed so that a failure
// repeats. Nothing may crash, trip a sanitizer or log an error. Under the sanitizer build
// (scripts/sanitized-tests) this is the soak over every level.
#include <random>
#include <sstream>

#include "platform/input/replay_player.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// A replay of `frames` frames of random gestures at viewport points.
std::string RandomReplay(std::uint32_t seed, int frames) {
    std::mt19937 rng(seed);
    auto unit = [&] { return std::uniform_real_distribution<float>(0.02f, 0.98f)(rng); };
    auto point = [&] {
        std::ostringstream p;
        p << R"({ "viewport": [)" << unit() << ", " << unit() << "] }";
        return p.str();
    };
    std::ostringstream s;
    s << R"({ "end": )" << frames << R"(, "events": [)";
    bool paused = false, first = true;
    for (int frame = 1; frame < frames - 40;) {
        s << (first ? "" : ",") << "\n{ \"frame\": " << frame << ", ";
        first = false;
        const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
        const int span = std::uniform_int_distribution<int>(3, 30)(rng);
        if (paused) {
            s << R"("type": "resume" })";
            paused = false;
            frame += 2;
        } else if (kind < 40) {
            s << R"("type": "tap", "at": )" << point() << " }";
            frame += 2;
        } else if (kind < 70) {
            s << R"("type": "drag", "from": )" << point() << R"(, "to": )" << point()
              << R"(, "frames": )" << span << " }";
            frame += span + 2;
        } else if (kind < 85) {
            s << R"("type": "swipe", "from": )" << point() << R"(, "to": )" << point()
              << R"(, "frames": )" << span / 4 + 2 << " }";
            frame += span / 4 + 4;
        } else if (kind < 93) {
            s << R"("type": "twist", "at": )" << point() << R"(, "radius": 80, "degrees": )"
              << std::uniform_int_distribution<int>(-180, 180)(rng) << R"(, "frames": )" << span
              << " }";
            frame += span + 2;
        } else if (kind < 97) {
            s << R"("type": "back" })";
            frame += 20;
        } else {
            s << R"("type": "pause" })";
            paused = true;
            frame += 10;
        }
    }
    if (paused) s << ",\n{ \"frame\": " << frames - 30 << R"(, "type": "resume" })";
    s << "] }";
    return s.str();
}

using RandomPlay = ShippedGameTest;

TEST_F(RandomPlay, EveryLevelTakesRandomTouchesWithoutAnError) {
    const std::vector<std::string> levels = build();
    ASSERT_GT(levels.size(), 2u);
    // Build index 0 is the loading screen, which moves on by itself.
    for (size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i]);
        log.clear();
        ReplayPlayer player;
        ASSERT_TRUE(player.LoadText(
            "replays/random.json", RandomReplay(0x5eed0000u + static_cast<std::uint32_t>(i), 3000)))
            << player.errors()[0];
        engine.sceneManager().LoadScene(levels[i]);
        Frames(2);
        player.Attach(engine);
        player.Run(1.0f / 60.0f, 4000);
        EXPECT_TRUE(player.finished());
        EXPECT_FALSE(player.failed());
        EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace pw
