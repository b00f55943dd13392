/*
 * Runs the level flow from one component kept across scene loads: it reads the hint and goal
 * files, accepts a level's completion once per scene and loads the next scene. A completion enters
 * through OnLevelCompleted, directly or by way of LevelManagerEvents, and goes on to the overlay
 * found in the scene. LoadNextLevel is a separate call that picks its target from the saved count,
 * so the count has to be up to date by then. completedInThisScene_ and loading_ keep out repeated
 * completions and overlapping loads.
 */
#include "levels/level_manager.h"

#include "core/globals.h"
#include "core/level_id.h"
#include "core/save/user_preferences.h"
#include "levels/level_completion.h"
#include "levels/level_flow_links.h"
#include "levels/level_flow_rules.h"
#include "localization/language_controller.h"
#include "localization/language_resources.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_manager.h"

namespace pw {
namespace {

Handle<LevelManager> gInstance;

// The text of the language's file, else of the English one; the name actually read goes to
// `read`. Nothing when neither exists; `what` names the texts the levels then go without.
std::optional<std::string> LoadWithEnglishFallback(const std::string& wanted,
                                                   const std::string& english, std::string& read,
                                                   const char* what) {
    // Set before each attempt, so on success it names the file whose text is returned. Only a file
    // that cannot be loaded triggers the fallback: a malformed one is returned as it is and fails
    // later in the parser.
    read = wanted;
    if (auto text = Resources::LoadText(wanted)) return text;
    read = english;
    if (auto text = Resources::LoadText(english)) return text;
    Log::Error("Level data file " + english + " not found; levels will have no " + what);
    return std::nullopt;
}

// Logs the file's faults and hands over its root either way: after a file error the list is empty,
// while element errors leave the other entries usable.
template <class Root>
Root Reported(const std::string& resource, LevelDataFile<Root> file) {
    // The data files are JSON: the message names the file as it lies in the assets folder.
    if (file.error)
        Log::Error(resource + ".json: " + file.error->path + ": " + file.error->message);
    for (const LevelDataError& e : file.elementErrors)
        Log::Error(resource + ".json: " + e.path + ": " + e.message);
    return std::move(file.root);
}

}  // namespace

PW_REGISTER_COMPONENT(LevelManager)
PW_REGISTER_COMPONENT(LevelManagerEvents)

void LevelManager::Declare(TypeBuilder<LevelManager>& t) {
    t.field("showAdOnLevelEnd", &LevelManager::showAdOnLevelEnd)
        .field("loadNextLevelDelay", &LevelManager::loadNextLevelDelay)
        .op("SetShowAdOnLevelEnd", &LevelManager::SetShowAdOnLevelEnd);
}

LevelManager* LevelManager::instance() {
    if (LevelManager* live = gInstance.get()) return live;
    if (LevelManager* found = Engine::Current().FindObjectOfType<LevelManager>()) {
        gInstance = found;
        return found;
    }
    GameObject* go = GameObject::Create(kLevelManagerObjectName);
    LevelManager* created = go->AddComponent<LevelManager>();
    gInstance = created;
    return created;
}

Notification<>& LevelManager::levelCompleted() {
    return LevelCompletedNotification();
}

void LevelManager::Awake() {
    // Set before the consent hook runs, so that a call to instance() from there gets a registered
    // manager and does not create another. One already registered keeps its place.
    if (!gInstance.get()) gInstance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    sceneLoaded_ = Engine::Current().sceneManager().sceneLoaded().Subscribe(
        [this](const SceneInfo&) { completedInThisScene_ = false; });
    if (LevelFlowLinks::consent)
        if (IConsentCheck* consent = LevelFlowLinks::consent()) consent->showConsentFirstTime();
    ReadLevelData();
}

// Hints and goals fall back separately, so a language with only a hints file gets English goals.
// If neither file of a pair loads, that root keeps its former contents.
void LevelManager::ReadLevelData() {
    std::string language = "English";
    if (LanguageController* lc = LanguageController::instance()) language = lc->gameLanguageString;
    std::string read;  // the file actually read, for messages
    if (auto text = LoadWithEnglishFallback(HintsFileResource(language),
                                            HintsFileResource("English"), read, "hints"))
        hintDataRoot = Reported(read, ParseHintsFile(*text));
    if (auto text = LoadWithEnglishFallback(GoalsFileResource(language),
                                            GoalsFileResource("English"), read, "goals"))
        goalDataRoot = Reported(read, ParseGoalsFile(*text));
}

int LevelManager::GetIdForCurrentLevel() {
    const std::string name = Engine::Current().sceneManager().GetActiveScene().name;
    if (auto id = LevelIdFromSceneName(name)) return *id;
    Log::Error("Scene '" + name + "' carries no level id after its first three characters");
    // Lies outside every list, so HintsAt and GoalAt answer it with an empty result.
    return -1;
}

std::vector<std::string> LevelManager::GetHintsForCurrentLevel() const {
    return HintsAt(hintDataRoot, GetIdForCurrentLevel());
}

std::string LevelManager::GetGoalForCurrentLevel() const {
    return GoalAt(goalDataRoot, GetIdForCurrentLevel());
}

bool LevelManager::CheckIfEndOfLevels() {
    UserPreferences* prefs = UserPreferences::instance();
    PlayerData& data = prefs->playerData;
    if (GetIdForCurrentLevel() != kEndOfLevelsId) {
        if (data.gameCompleted) {
            // Lets the reminders skipped for a finished game be scheduled again.
            data.gameCompleted = false;
            prefs->Save();
        }
        return false;
    }
    // The saved flag limits the analytics event and the cancelling of reminders to the first call
    // that finds it clear; a check made in any other scene clears it again.
    if (data.gameCompleted) return true;
    if (LevelFlowLinks::analytics)
        if (IGameCompletedAnalytics* a = LevelFlowLinks::analytics()) a->OnGameCompleted();
    if (LevelFlowLinks::reminders)
        if (IGameCompletionReminders* r = LevelFlowLinks::reminders())
            r->CancelNotificationsOnGameCompletion();
    data.gameCompleted = true;
    prefs->Save();
    return true;
}

// overlay_ is a plain pointer and cannot tell when its object is gone, so it is used only while
// gameOverlayController, a handle to the same component, still resolves. Otherwise both are
// cleared and the object is looked up by name.
ILevelOverlay* LevelManager::FindOverlay() {
    if (gameOverlayController.get()) return overlay_;
    overlay_ = nullptr;
    gameOverlayController.reset();
    GameObject* go = GameObject::Find(kGameOverlayObjectName);
    if (!go) return nullptr;
    ILevelOverlay* overlay = go->GetComponent<ILevelOverlay>();
    if (!overlay) return nullptr;
    gameOverlayController = dynamic_cast<Component*>(overlay);
    overlay_ = overlay;
    return overlay;
}

void LevelManager::OnLevelCompleted() {
    LevelCompletionRequestedNotification().Raise();
    if (completedInThisScene_) {
        Log::Info("Level " + std::to_string(GetIdForCurrentLevel()) +
                  " already completed in this scene; ignored");
        return;
    }
    // Set before levelCompleted is raised, so a listener that reports the level again is turned
    // away above. It stays set when no overlay is found, until the next scene load clears it.
    completedInThisScene_ = true;
    levelCompleted().Raise();
    ILevelOverlay* overlay = FindOverlay();
    if (!overlay) {
        Log::Error(kOverlayNotFoundLog);
        return;
    }
    overlay->OnLevelCompleted();
    OnLevelCompletedEvent.Raise();
}

bool LevelManager::ShowAdOnLevelEnd() const {
    const PlayerData& data = UserPreferences::instance()->playerData;
    const Globals* g = Globals::instance();
    // The pw:: is needed: inside the class the plain name finds this member, not the free
    // function.
    return pw::ShowAdOnLevelEnd(data.adsDisabled_IAP, data.completedLevels,
                                g->rateAppPanelFirstAppearAfterLevel, g->rateAppPanelShowFrequency,
                                showAdOnLevelEnd);
}

int LevelManager::GetLevelInWorld() const {
    return LevelInWorld(UserPreferences::instance()->playerData.completedLevels,
                        Globals::instance()->levelsPerWorld);
}

int LevelManager::GetNextWorldNumber() const {
    return NextWorldNumber(UserPreferences::instance()->playerData.completedLevels,
                           Globals::instance()->levelsPerWorld);
}

void LevelManager::LoadNextLevel(bool fast, bool rateGameScene) {
    if (loading_) return;  // one load at a time
    SceneManager& scenes = Engine::Current().sceneManager();
    UserPreferences* prefs = UserPreferences::instance();
    int& completed = prefs->playerData.completedLevels;
    if (rateGameScene) {
        // The rating scene holds a place of its own in the build order. Reached as the
        // player's next place, leaving it passes that place; else its buttons would load it
        // again for ever.
        const int here = scenes.GetActiveScene().buildIndex;
        // With 6 levels completed and the rating scene at index 7, the count becomes 7 and the
        // next target is 8, if the build has it. A player with 9 completed keeps that count. The
        // lower bound excludes index 0, which a damaged count of -1 would otherwise match.
        if (here >= 1 && here == completed + 1) {
            completed = here;
            prefs->Save();
        }
    }
    const int target = NextLevelBuildIndex(completed, scenes.sceneCountInBuildSettings());
    std::shared_ptr<AsyncOperation> op = scenes.LoadSceneAsync(target);
    if (!op) return;  // logged by the scene manager
    // Holds the new scene back until the routine lets it in. The routine uses loading_, so that is
    // set before it starts; a failed request has returned above with loading_ empty, so a later
    // call can try again.
    op->allowSceneActivation = false;
    loading_ = op;
    StartCoroutine(LoadNextLevelRoutine(fast));
}

Routine LevelManager::LoadNextLevelRoutine(bool fast) {
    if (!fast) co_await Wait::seconds(loadNextLevelDelay);
    // No animation of the old scene may run on into the new one.
    TweenManager::Get().KillAll(false);
    loading_->allowSceneActivation = true;
    while (!loading_->isDone()) co_await Wait::nextFrame();
    // Released only when the load is done; until then LoadNextLevel turns further calls away.
    loading_.reset();
}

void LevelManagerEvents::Declare(TypeBuilder<LevelManagerEvents>& t) {
    t.op("ExecuteOnLevelCompleted", &LevelManagerEvents::ExecuteOnLevelCompleted);
}

// Looks the manager up at call time, creating it if there is none, so the caller needs no
// reference to it.
void LevelManagerEvents::ExecuteOnLevelCompleted() {
    LevelManager::instance()->OnLevelCompleted();
}

}  // namespace pw
