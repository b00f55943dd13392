#pragma once
// The shipped game on its real assets, headless, with a player file prepared the way a
// tester prepares one (`puzzlewright-save set FILE field=value...`).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ads_controller.h"
#include "core/save/save_tool.h"
#include "core/save/user_preferences.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/consent_plugin.h"
#include "platform/sdk/local_notifications_desktop.h"
#include "platform/ui/widgets.h"
#include "support/engine_fixture.h"

namespace pw {

class ShippedGameTest : public EngineTest {
protected:
    ShippedGameTest() {
        Resources::SetRoot(PW_SOURCE_DIR "/assets");
        AdsController::SetSettings({});
        SimulatedAdNetwork::SetDefaultScript({});
        ConsentPluginService::SetDefaultScript({});
        NotificationDevice::Get().Reset();
        EXPECT_TRUE(engine.sceneManager().LoadBuildList());
    }

    // Writes fields of the player file in this test's data folder ("sound=false", ...).
    void SetPlayerFile(std::initializer_list<std::string> fields) {
        std::vector<std::string> args{"set", (dataDir() / "userPreferences.dat").string()};
        args.insert(args.end(), fields.begin(), fields.end());
        std::ostringstream out, err;
        ASSERT_EQ(RunSaveTool(args, out, err), kSaveToolOk) << err.str();
    }
    // Starts the game from the loading scene (build index 0) and runs `seconds` of frames.
    void PlayFromStart(float seconds) {
        engine.sceneManager().LoadScene(0);
        Frames(static_cast<int>(seconds * 60));
    }
    // Starts the build scene `name` directly and runs `frames` frames.
    void PlayScene(const std::string& name, int frames = 70) {
        engine.sceneManager().LoadScene(name);
        Frames(frames);
    }
    // A run on an engine of its own (a restart, or one row of a table), started from the
    // loading scene on the player file as it is now and run for `seconds`. The fixture's
    // helpers act on it while it lives; everything it made goes with it.
    std::unique_ptr<Engine> StartRun(float seconds) {
        auto run = std::make_unique<Engine>();
        EXPECT_TRUE(run->sceneManager().LoadBuildList());
        run->sceneManager().LoadScene(0);
        run->Run(static_cast<int>(seconds * 60), 1.0f / 60.0f);
        return run;
    }
    PlayerData& record() { return UserPreferences::instance()->playerData; }
    std::string activeScene() { return engine.sceneManager().GetActiveScene().name; }
    const std::vector<std::string>& build() { return engine.sceneManager().buildList(); }
    // The object at "Root/Child/..." among the loaded scenes, or nullptr.
    static GameObject* ObjectAt(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    static Button* ButtonAt(const std::string& path) {
        GameObject* o = ObjectAt(path);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // The text shown at the path, or a note that there is none.
    static std::string TextAt(const std::string& path) {
        GameObject* o = ObjectAt(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "(no text at " + path + ")";
    }
};

}  // namespace pw
