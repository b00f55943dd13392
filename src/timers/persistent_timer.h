#pragma once
// Named countdowns that keep running from scene to scene ("AdsTimer", "ConsentTimer"), on
// the persistent Utilities object. They advance by the frame time while the game runs in
// the foreground; nothing is saved.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/registry.h"
#include "platform/scene/scene_event.h"

namespace pw {

inline constexpr const char* kAdsTimerName = "AdsTimer";
inline constexpr const char* kConsentTimerName = "ConsentTimer";
// Seconds between two polls of the consent plug-in.
inline constexpr float kConsentTimerSeconds = 2.0f;

// One named countdown.
struct PersistentTimerInstanceData {
    std::string TimerTaskName;
    float countdownTime = 0;
    float timeRemaining = 0;
    bool timerIsRunning = false;
    SceneEvent<> OnTimerStarted;
    SceneEvent<> OnTimerFinished;

    // Runs from countdownTime again (also when running), then raises OnTimerStarted.
    void StartTimer();
    // Keeps timeRemaining.
    void StopTimer() { timerIsRunning = false; }
    // Counts on from timeRemaining.
    void ResumeTimer() { timerIsRunning = true; }
    // A running countdown finishes at the next tick.
    void ForceTimerToZero() { timeRemaining = 0; }

    static void Declare(RecordBuilder<PersistentTimerInstanceData>& r);
};

using TimerTask = std::shared_ptr<PersistentTimerInstanceData>;

// A named, unstarted countdown of `seconds`.
TimerTask MakeTimerTask(std::string name, float seconds);

class PersistentTimer : public Component {
public:
    // In list order; appended to, never removed from. Each entry is shared so that what a
    // caller holds stays valid while the list grows.
    std::vector<TimerTask> timerInstancesData;

    // The one timer, found or made on the Utilities object.
    static PersistentTimer* instance();

    // Keeps its object across scenes.
    void Awake() override;
    // Creates "AdsTimer".
    void Start() override;
    // Ticks every countdown in list order.
    void Update() override;

    // Appends the countdown as it is (named, sized, started and listened to by the caller).
    // Safe while the timers tick: a countdown added by a finishing one ticks from the next
    // frame on.
    void AddNewTask(TimerTask timerData);
    // The first countdown of the name; none, with a warning, when there is none.
    TimerTask GetTimerForTask(std::string_view taskName) const;
    // "AdsTimer" unless the player bought ads off: its end makes an interstitial due.
    void AddAdsTimer();

    static void Declare(TypeBuilder<PersistentTimer>& t);
};

// Scene data may list countdowns of the persistent timer.
void ReadField(const DataNode& n, std::vector<TimerTask>& out, LoadContext& ctx);

}  // namespace pw
