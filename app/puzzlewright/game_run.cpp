/*
 * Turns the parsed options into device, resource, advertising and consent settings, then builds
 * the engine, picks the start scene and steps frames until the run ends. With a window, the frame
 * loop belongs to the window code and a scene load failure is shown on screen. Headless, the loops
 * here step fixed frames, and a load failure ends the run with its own exit code. A replay, when
 * given, drives the frames in place of the plain engine step. Its completion requests are recorded
 * by frame, and the verdict functions judge them after the loop.
 */
#include "game_run.h"

#include <filesystem>
#include <iostream>

#include "ads/ads_command_line.h"
#include "assets_location.h"
#include "levels/level_completion.h"
#include "platform/device/culture_format.h"
#include "platform/device/device.h"
#include "platform/device/system_language.h"
#include "platform/input/replay_player.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/consent_plugin.h"
#include "platform/ui/load_error_screen.h"
#include "replay_verdict.h"
#include "window_run.h"

namespace pw {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Apart from 1 and 2, so that a caller can tell a broken scene from a failed replay or a bad
// option.
constexpr int kExitSceneLoadFailed = 3;

// Any name but "ios" and "desktop" gives Android, which includes the default "android".
RuntimePlatform PlatformFromName(const std::string& name) {
    if (name == "ios") return RuntimePlatform::IPhonePlayer;
    if (name == "desktop") return RuntimePlatform::Desktop;
    return RuntimePlatform::Android;
}

// The machine's language from LANG ("pl_PL.UTF-8" -> Polish), English when unknown.
void ApplyMachineLocale() {
    const char* lang = std::getenv("LANG");
    std::string v = lang ? lang : "";
    static const std::pair<const char*, SystemLanguage> kCodes[] = {
        {"en", SystemLanguage::English},    {"de", SystemLanguage::German},
        {"pt", SystemLanguage::Portuguese}, {"es", SystemLanguage::Spanish},
        {"ru", SystemLanguage::Russian},    {"pl", SystemLanguage::Polish},
        {"fr", SystemLanguage::French}};
    // Matches only the start of the text, so "pl_PL.UTF-8" and plain "pl" both give Polish. A
    // value such as "C" matches nothing and leaves the language as it was.
    for (auto& [code, language] : kCodes)
        if (v.rfind(code, 0) == 0) Device::SetSystemLanguage(language);
    // Takes the two characters after the underscore: "pl_PL.UTF-8" gives "PL", while "C.UTF-8" has
    // no underscore at index 2 and sets no region.
    if (v.size() >= 5 && v[2] == '_') Device::SetRegionCode(v.substr(3, 2));
}

// "the build's scenes are A, B, C" for messages about a scene name.
std::string BuildScenes(const SceneManager& scenes) {
    std::string list;
    for (const std::string& name : scenes.buildList()) list += (list.empty() ? "" : ", ") + name;
    return "the build's scenes are " + list;
}

// Why a log file cannot be opened, when it is plain to see.
std::string LogFileProblem(const std::string& file) {
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A bare name such as "run.log" has no folder part, so there is nothing to explain.
    if (folder.empty()) return {};
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec))
        return ": its folder '" + folder.string() + "' does not exist";
    if (!std::filesystem::is_directory(folder, ec))
        return ": '" + folder.string() + "' is not a folder";
    return {};
}

}  // namespace

int RunGame(const Options& o) {
    // Opened before anything is logged, so that the file also gets the line about the assets
    // folder.
    if (!o.logFile.empty() && !Log::OpenFile(o.logFile)) {
        std::cerr << "puzzlewright: cannot write the log file '" << o.logFile << "'"
                  << LogFileProblem(o.logFile) << "\n";
        return 2;
    }
    const AssetsFolder assets = FindAssets(o.assets);
    if (assets.path.empty()) {
        std::cerr << "puzzlewright: " << DescribeAssets(assets) << "\n";
        return 2;
    }
    Log::Info(DescribeAssets(assets));
    // The order matters: the machine's locale comes first, the options override it, and the
    // culture name is then derived from whichever language and region won.
    ApplyMachineLocale();
    // The dereference relies on ParseOptions, which rejects a language name that has no match.
    if (!o.language.empty()) Device::SetSystemLanguage(*SystemLanguageFromName(o.language));
    if (!o.region.empty()) Device::SetRegionCode(o.region);
    Device::SetPlatform(PlatformFromName(o.platform));
    Device::SetCultureName(
        CultureNameFor(SystemLanguageName(Device::systemLanguage()), Device::regionCode()));
    Device::SetSeedOverride(o.seed);
    const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    std::error_code ec;
    // An existing folder is no error here; only a real failure sets the code.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Log::Error("Cannot create the data folder '" + dataDir + "': " + ec.message());
        return 1;
    }
    Device::SetPersistentDataPath(dataDir);
    Resources::SetRoot(assets.path);
    if (!ConfigureAdsFromCommandLine(o.ads, o.adsFill, o.adsWatch)) return 2;
    // Text that does not parse falls back to a default-made script.
    ConsentPluginService::SetDefaultScript(
        ConsentPluginService::ParseScript(o.consent).value_or(ConsentScript{}));

    // Made after the device settings and the resource root are in place, so that code run by the
    // engine finds them set.
    Engine engine;
    SceneManager& scenes = engine.sceneManager();
    if (!scenes.LoadBuildList()) return 1;
    int start = 0;
    if (!o.scene.empty()) {
        start = scenes.BuildIndexOf(o.scene);
        if (start < 0) {
            std::cerr << "puzzlewright: scene '" << o.scene << "' is not in the build; "
                      << BuildScenes(scenes) << "\n";
            return 2;
        }
    }
    ReplayPlayer player;
    if (!o.replay.empty()) {
        if (!player.LoadFile(o.replay)) {
            for (auto& e : player.errors()) std::cerr << e << "\n";
            return 1;
        }
        // Done before the last gesture is looked up below, so the verdict is measured against the
        // gesture that is last after the drop.
        if (o.dropLastGesture && !player.DropLastGesture()) {
            std::cerr << o.replay << ": --drop-last-gesture: the replay has no gesture\n";
            return 2;
        }
        // An explicit --scene wins over the scene named in the replay. An unknown name in the
        // replay exits with 1, as a fault of the file, where the option exits with 2.
        if (o.scene.empty() && !player.replay().scene.empty()) {
            start = scenes.BuildIndexOf(player.replay().scene);
            if (start < 0) {
                std::cerr << o.replay << ": scene '" << player.replay().scene
                          << "' is not in the build; " << BuildScenes(scenes) << "\n";
                return 1;
            }
        }
    }
    if (!o.headless) {
        // Broken scene data shows as such, never as a blank level.
        Subscription failed = scenes.sceneLoadFailed().Subscribe(
            [](const SceneLoadFailure& f) { ShowLoadErrorScreen(f.text()); });
        scenes.LoadScene(start);
        if (!o.replay.empty()) player.Attach(engine);
        return RunWindow(o, engine, [&](float dt) {
            // Exactly one of the two steps runs per frame. Once the replay has finished, the game
            // goes on with live frames.
            if (!o.replay.empty() && !player.finished())
                player.Step(dt);
            else
                engine.Step(dt);
        });
    }
    Log::Info("Headless run: fixed frames of 1/60 s" +
              (o.frames ? ", " + std::to_string(*o.frames) + " frames" : std::string()));
    ReplayRun run{o.replay, {}, LastReplayGesture(player.replay())};
    // Declared after `run` and `player`, which its callback refers to, so it is destroyed before
    // them.
    Subscription counting = LevelCompletionRequestedNotification().Subscribe(
        [&] { run.completionRequests.push_back(player.currentFrame()); });
    std::optional<SceneLoadFailure> failure;
    Subscription failed = scenes.sceneLoadFailed().Subscribe([&](const SceneLoadFailure& f) {
        // Keeps the first failure, since later ones may only follow from it.
        if (!failure) failure = f;
    });
    // A scene that cannot be loaded ends the run: nothing it would prove holds.
    auto stopOnFailure = [&] {
        if (!failure) return false;
        std::cerr << "puzzlewright: " << failure->text() << "\n";
        return true;
    };
    // The subscriptions above come first, so that a failure or a completion request during this
    // load is not missed.
    scenes.LoadScene(start);
    if (o.replay.empty()) {
        // Without --frames this runs until the game asks to quit or a scene fails to load.
        // ParseOptions demands at least 1 frame, so the failure test runs at least once.
        for (int frame = 0; !o.frames || frame < *o.frames; ++frame) {
            engine.Step(kHeadlessFrame);
            if (stopOnFailure()) return kExitSceneLoadFailed;
            if (engine.quitRequested()) break;
        }
        return 0;
    }
    player.Attach(engine);
    // The frame limit can cut a replay short: with --frames 100 a replay of 300 frames leaves the
    // player unfinished, and both verdicts then fail.
    for (int frame = 0; !player.finished() && (!o.frames || frame < *o.frames); ++frame) {
        player.Step(kHeadlessFrame);
        if (stopOnFailure()) return kExitSceneLoadFailed;
        if (engine.quitRequested()) break;
    }
    if (o.expectSolved) return ReportSolved(run, player);
    if (o.expectUnsolved) return ReportUnsolved(run, player);
    // Without an expectation only an event that failed to play gives 1; a replay cut short by
    // --frames still gives 0.
    return player.failed() ? 1 : 0;
}

}  // namespace pw
