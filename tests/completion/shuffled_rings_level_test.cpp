// The shipped rings level: whatever the seed shuffles, reading each ring's angle and turning
// it back up with the finger solves the level, once.
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "completion/match_rotation.h"
#include "platform/device/random.h"
#include "platform/input/replay_player.h"
#include "platform/scene/transform.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class ShuffledRingsLevel : public ShippedGameTest {
protected:
    // A finger going round `object` from screen angle `from` to `to` (degrees, 90 is up).
    static void Arc(std::ostringstream& out, int& frame, const std::string& object, float from,
                    float to) {
        const int n = std::max(1, static_cast<int>(std::fabs(to - from) / 4));
        for (int i = 0; i <= n; ++i) {
            const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(n)) *
                            3.14159265f / 180;
            const char* sep = out.tellp() > 0 ? ",\n" : "";
            const int at = frame++;
            out << sep << "{\"frame\": " << at << ", \"type\": \"" << (i == 0 ? "down" : "move")
                << "\", \"at\": {\"object\": \"" << object << "\", \"offset\": ["
                << 55 * std::cos(a) << ", " << 55 * std::sin(a) << "]}}";
        }
        out << ",\n{\"frame\": " << frame++ << ", \"type\": \"up\"}";
        frame += 40;
    }
};

TEST_F(ShuffledRingsLevel, ReadingEachRingAndTurningItBackSolvesItForEverySeed) {
    std::set<std::string> starts;
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        Random::InitState(seed);
        PlayScene("Lvl88", 5);
        auto* match = engine.FindObjectOfType<MatchRotationWithAngle>();
        ASSERT_NE(match, nullptr);
        int matched = 0;
        match->OnRotationMatched.AddListener([&] { ++matched; });
        std::ostringstream events;
        std::string start;
        int frame = 11;
        for (const char* ring : {"RingA", "RingB", "RingC"}) {
            const float z =
                ObjectAt(std::string("Rings/") + ring)->transform()->localEulerAngles().z;
            const int quarter = static_cast<int>(std::lround(z / 90)) % 4;
            EXPECT_NE(quarter, 0) << "seed " << seed << ": " << ring << " was not turned";
            start += std::to_string(quarter);
            // Seen from behind, the notch of a ring at z lies at screen angle 90 - z.
            const float notch = 90 - z < -90 ? 450 - z : 90 - z;  // the short way round to the top
            Arc(events, frame, std::string("Rings/") + ring, notch, 90);
        }
        starts.insert(start);
        const auto file = dataDir() / ("rings" + std::to_string(seed) + ".json");
        std::ofstream(file) << "{\"scene\": \"Lvl88\", \"events\": [" << events.str()
                            << "], \"end\": " << frame + 40 << "}";
        ReplayPlayer player;
        ASSERT_TRUE(player.LoadFile(file.string()));
        player.Attach(engine);
        player.Run(1.0f / 60.0f, 5000);
        ASSERT_FALSE(player.failed());
        EXPECT_EQ(matched, 1) << "seed " << seed << ", start " << start;
    }
    EXPECT_GT(starts.size(), 1u);  // the seed decides the start
}

}  // namespace
}  // namespace pw
