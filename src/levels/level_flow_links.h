#pragma once
// Calls from the level flow into subsystems built on top of it (consent, analytics,
// reminders, the level overlay). Each subsystem links itself when it lands; until then the
// calls do nothing.
#include <functional>

namespace pw {

// The consent flow's first check, started when the level manager is created.
class IConsentCheck {
public:
    virtual ~IConsentCheck() = default;
    // Shows the consent panel when the player has not yet answered.
    virtual void showConsentFirstTime() = 0;
};

// The analytics event of the end of the game.
class IGameCompletedAnalytics {
public:
    virtual ~IGameCompletedAnalytics() = default;
    virtual void OnGameCompleted() = 0;
};

// The reminders that make no sense once every level is done.
class IGameCompletionReminders {
public:
    virtual ~IGameCompletionReminders() = default;
    virtual void CancelNotificationsOnGameCompletion() = 0;
};

// What the level flow asks of a level's overlay: implemented by the overlay controller on
// the "UI_GameOverlay" object.
class ILevelOverlay {
public:
    virtual ~ILevelOverlay() = default;
    // Counts the level, saves the record and brings up the level-completed panel.
    virtual void OnLevelCompleted() = 0;
};

struct LevelFlowLinks {
    // Resolved at each call, so that a singleton is found (or made) only when needed.
    static inline std::function<IConsentCheck*()> consent;
    static inline std::function<IGameCompletedAnalytics*()> analytics;
    static inline std::function<IGameCompletionReminders*()> reminders;
};

}  // namespace pw
