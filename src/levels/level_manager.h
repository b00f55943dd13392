#pragma once
// The level flow: which level is played, its hints and goal, whether an interstitial is due
// at its end, the worlds of the progress bar, and loading the next level's scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_data.h"
#include "localization/language_resources.h"
#include "platform/events/notification.h"
#include "platform/scene/registry.h"

namespace pw {

class AsyncOperation;
class ILevelOverlay;

inline constexpr const char* kLevelManagerObjectName = "LevelManager";
inline constexpr const char* kGameOverlayObjectName = "UI_GameOverlay";
inline constexpr const char* kOverlayNotFoundLog = "Game overlay controller not found";

class LevelManager : public Component {
public:
    // Raw flag: an interstitial has become due ("AdsTimer" ran out).
    bool showAdOnLevelEnd = false;
    // The folder of the hint and goal files.
    static constexpr std::string_view path = kDataFilesDirectory;
    HintDataRoot hintDataRoot;
    GoalDataRoot goalDataRoot;
    // Seconds between starting the next scene's load and switching to it.
    float loadNextLevelDelay = 2.5f;
    // Raised at the end of every level completion that reached the overlay.
    Notification<> OnLevelCompletedEvent;

    // The one LevelManager: the live one, else one found among the loaded objects, else a
    // new one on its own object "LevelManager".
    static LevelManager* instance();
    // Raised whenever a level completion is accepted: the first OnLevelCompleted of a level
    // scene, whether or not an overlay takes it further. Lives for the whole run.
    static Notification<>& levelCompleted();

    // Keeps its object across scenes, starts the consent check, reads the level data.
    void Awake() override;

    // The active scene's name without its first three characters, as a number; -1 (and an
    // error) when the name carries none.
    static int GetIdForCurrentLevel();
    std::vector<std::string> GetHintsForCurrentLevel() const;
    std::string GetGoalForCurrentLevel() const;
    // True on the end-of-levels scene; records (once) that the game is completed.
    bool CheckIfEndOfLevels();
    // The completion entry (through LevelManagerEvents). Only the first call in a level
    // scene counts: riddles may raise their solved event again before the next scene.
    void OnLevelCompleted();
    // Whether an interstitial is shown at this level end.
    bool ShowAdOnLevelEnd() const;
    void SetShowAdOnLevelEnd(bool value) { showAdOnLevelEnd = value; }
    int GetLevelInWorld() const;
    int GetNextWorldNumber() const;
    // Starts loading the next level (nothing while a load runs); `fast` skips the delay.
    // `rateGameScene`: called from the rating scene, which it passes when it stands at the
    // player's place in the build order.
    void LoadNextLevel(bool fast, bool rateGameScene = false);
    // A load is under way.
    bool loadingNewScene() const { return loading_ != nullptr; }

    static void Declare(TypeBuilder<LevelManager>& t);

private:
    void ReadLevelData();
    ILevelOverlay* FindOverlay();
    Routine LoadNextLevelRoutine(bool fast);

    Handle<Component> gameOverlayController;
    ILevelOverlay* overlay_ = nullptr;  // valid while gameOverlayController is alive
    std::shared_ptr<AsyncOperation> loading_;
    bool completedInThisScene_ = false;
    Subscription sceneLoaded_;
};

// In each level scene: the riddle's solved event calls ExecuteOnLevelCompleted.
class LevelManagerEvents : public Component {
public:
    void ExecuteOnLevelCompleted();
    static void Declare(TypeBuilder<LevelManagerEvents>& t);
};

}  // namespace pw
