#include "levels/loading_screen_controller.h"

#include <cstdint>

#include "core/save/user_preferences.h"
#include "levels/level_flow_rules.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

namespace pw {

PW_REGISTER_COMPONENT(LoadingScreenController)

void LoadingScreenController::Declare(TypeBuilder<LoadingScreenController>& t) {
    t.field("loadDelay", &LoadingScreenController::loadDelay);
}

void LoadingScreenController::Start() {
    StartCoroutine(LoadLevel());
}

Routine LoadingScreenController::LoadLevel() {
    SceneManager& scenes = Engine::Current().sceneManager();
    const int completed = UserPreferences::instance()->playerData.completedLevels;
    const int count = scenes.sceneCountInBuildSettings();
    // A player file from a longer build would point past the last scene: load the last one,
    // as the next-level load does.
    const int target = NextLevelBuildIndex(completed, count);
    if (target != std::int64_t{completed} + 1)
        Log::Warning("Player file has " + std::to_string(completed) +
                     " completed levels but the build has " + std::to_string(count) +
                     " scenes; loading build index " + std::to_string(target));
    std::shared_ptr<AsyncOperation> op = scenes.LoadSceneAsync(target);
    if (!op) co_return;  // logged by the scene manager
    op->allowSceneActivation = false;
    co_await Wait::seconds(loadDelay);
    op->allowSceneActivation = true;
    while (!op->isDone()) co_await Wait::nextFrame();
}

}  // namespace pw
