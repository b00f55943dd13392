// The same replay played twice, and once more after a save and a restart, ends in the same
// state: a hash over every object's transform and the player record. The end state of each
// level's solve replay is pinned in solve_end_hashes.txt, so that a change in what a
// solve does is a deliberate one (PW_PIN_HASHES=1 rewrites the file).
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "ads/ads_controller.h"
#include "core/save/save_tool.h"
#include "core/save/user_preferences.h"
#include "platform/device/device.h"
#include "platform/input/replay_player.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/sdk/ad_network.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

const fs::path kPins = PW_SOURCE_DIR "/tests/soak/solve_end_hashes.txt";

class StateHash {
public:
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) h_ = (h_ ^ c) * 0x100000001b3ull;
        h_ = (h_ ^ 0xff) * 0x100000001b3ull;  // ends the field
    }
    void Add(float f) {
        const auto bits = std::bit_cast<std::uint32_t>(f == 0.0f ? 0.0f : f);
        Add(std::string_view(reinterpret_cast<const char*>(&bits), sizeof bits));
    }
    void Add(const GameObject& o) {
        Add(o.name);
        Add(o.activeSelf() ? "on" : "off");
        const Transform* t = o.transform();
        const Vector3 p = t->localPosition(), s = t->localScale();
        const Quaternion q = t->localRotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) Add(f);
        for (const auto& child : o.children()) Add(*child);
    }
    std::string hex() const {
        std::ostringstream s;
        s << std::hex << h_;
        return s.str();
    }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// One run of the game: a fresh engine on the shipped assets with the data folder `data`.
class GameRun {
public:
    explicit GameRun(const fs::path& data) {
        fs::create_directories(data);
        Device::Reset();
        Device::SetSeedOverride(1);
        Device::SetPersistentDataPath(data.string() + "/");
        Resources::SetRoot(PW_SOURCE_DIR "/assets");
        AdsController::SetSettings({});
        SimulatedAdNetwork::SetDefaultScript({});
        EXPECT_TRUE(engine_.sceneManager().LoadBuildList());
    }
    ~GameRun() { Device::Reset(); }
    Engine& engine() { return engine_; }

    // Plays the replay into `scene` as the headless game does; the end state's hash.
    std::string Play(const std::string& scene, const fs::path& replay) {
        ReplayPlayer player;
        EXPECT_TRUE(player.LoadFile(replay.string()));
        engine_.sceneManager().LoadScene(scene);
        player.Attach(engine_);
        player.Run(1.0f / 60.0f, 100000);
        EXPECT_TRUE(player.finished());
        StateHash h;
        std::vector<Scene*> scenes = engine_.loadedScenes();
        scenes.push_back(engine_.dontDestroyOnLoadScene());
        for (Scene* s : scenes)
            if (s)
                for (const auto& root : s->roots()) h.Add(*root);
        if (UserPreferences* prefs = UserPreferences::instance()) {
            PlayerData record = prefs->playerData;
            record.saveDate.clear();  // the wall clock's, not the game's
            h.Add(PlayerDataToJson(record));
        }
        return h.hex();
    }

private:
    LogCapture log_;  // the runs' lines stay out of the test output
    Engine engine_;
};

std::map<std::string, std::string> ReadPins() {
    std::map<std::string, std::string> pins;
    std::ifstream in(kPins);
    std::string scene, hash;
    while (in >> scene >> hash) pins[scene] = hash;
    return pins;
}

TEST(Determinism, SolveReplaysEndInTheSameStateEveryTime) {
    const fs::path tmp =
        fs::temp_directory_path() / ("pw_determinism_" + std::to_string(::getpid()));
    std::vector<std::string> levels;
    {
        GameRun probe(tmp / "probe");
        levels = probe.engine().sceneManager().buildList();
    }
    const std::map<std::string, std::string> pins = ReadPins();
    std::map<std::string, std::string> found;
    int n = 0;
    for (const std::string& scene : levels) {
        const fs::path replay = fs::path(PW_SOURCE_DIR) / "replays" / (scene + ".solve.json");
        if (!fs::exists(replay)) continue;
        SCOPED_TRACE(scene);
        const std::string first = GameRun(tmp / std::to_string(++n)).Play(scene, replay);
        EXPECT_EQ(GameRun(tmp / std::to_string(++n)).Play(scene, replay), first);
        const fs::path restarted = tmp / std::to_string(++n);
        {
            GameRun before(restarted);  // the game saves its record and is closed
            before.engine().sceneManager().LoadScene(scene);
            before.engine().Run(2, 1.0f / 60.0f);
            ASSERT_TRUE(UserPreferences::instance()->Save());
        }
        EXPECT_EQ(GameRun(restarted).Play(scene, replay), first) << "after a save and restart";
        found[scene] = first;
        auto pin = pins.find(scene);
        if (pin == pins.end())
            std::cerr << "Determinism: no pinned hash for " << scene << " (" << first
                      << "); pin it with PW_PIN_HASHES=1\n";
        else
            EXPECT_EQ(first, pin->second)
                << "the end state of " << scene << "'s solve replay changed; if that is meant, "
                << "pin the new hashes with PW_PIN_HASHES=1";
    }
    EXPECT_FALSE(found.empty());
    if (std::getenv("PW_PIN_HASHES")) {
        std::ofstream out(kPins);
        for (const auto& [scene, hash] : found) out << scene << " " << hash << "\n";
    }
    fs::remove_all(tmp);
}

}  // namespace
}  // namespace pw
