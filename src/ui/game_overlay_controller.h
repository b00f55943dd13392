#pragma once
// The in-level overlay on "UI_GameOverlay": level name, goal line, hint and skip buttons.
// It takes the level's completion from the level flow: counts and saves it, brings up the
// level-completed panel (through its completion event) and shows an interstitial when one
// is due.
#include "ads/ads_controller.h"
#include "levels/level_flow_links.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"

namespace pw {

class UIHintsController;

inline constexpr float kBannerSpace = 375;

class GameOverlayController : public Component, public ILevelOverlay {
public:
    Handle<Button> skipAdButton;
    AssetPath UI_WinPanel{"UI/UI_WinPanel"};
    AssetPath UI_HintsTemplate{"UI/UI_HintsPanel"};
    Handle<UIHintsController> UI_HintsController;
    Handle<Text> levelText;
    Handle<RectTransform> adsRectTransform;
    SceneEvent<> OnLevelCompletedEvent;
    SceneEvent<> OnLevelSkippedEvent;
    SceneEvent<> OnDebugSkippedPrevEvent;
    SceneEvent<> OnDebugSkippedNextEvent;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnLevelCompleted() override;
    void AdLoaded();
    void SpawnWinPanel();
    void OnOptionsButton();
    void OnHintButton();
    void OnSkipLevelButton();
    void SkipToNextLevel();
    void OnSkipToNextLevelButton();
    void OnSkipToPreviousLevelButton();
    void SetCurrentLevelName();

    static void Declare(TypeBuilder<GameOverlayController>& t);

private:
    bool endOfLevels_ = false;
    uint64_t skipRequest_ = 0;
    Subscription adLoaded_, skipListener_;
    // The level-completed panel, built while the level loads.
    PreparedTemplate winPanel_;
};

}  // namespace pw
