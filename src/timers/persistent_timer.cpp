/*
 * Keeps a list of shared countdowns on an object that outlives scene changes and ticks them once a
 * frame. Awake records the instance, Start appends the ads countdown, and Update walks the list
 * and raises the finished event of a countdown that ran out. Callers make a countdown, start it
 * and add their listeners, then hand it to AddNewTask; later they can find it again by name.
 */
#include "timers/persistent_timer.h"

#include "core/globals.h"
#include "core/save/user_preferences.h"
#include "core/utilities.h"
#include "levels/level_manager.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "timers/countdown.h"

namespace pw {
namespace {
Handle<PersistentTimer> gInstance;
}  // namespace

PW_REGISTER_COMPONENT(PersistentTimer)

void PersistentTimerInstanceData::Declare(RecordBuilder<PersistentTimerInstanceData>& r) {
    r.field("TimerTaskName", &PersistentTimerInstanceData::TimerTaskName)
        .field("countdownTime", &PersistentTimerInstanceData::countdownTime)
        .field("timeRemaining", &PersistentTimerInstanceData::timeRemaining)
        .field("timerIsRunning", &PersistentTimerInstanceData::timerIsRunning)
        .field("OnTimerStarted", &PersistentTimerInstanceData::OnTimerStarted)
        .field("OnTimerFinished", &PersistentTimerInstanceData::OnTimerFinished);
}

void PersistentTimerInstanceData::StartTimer() {
    StartCountdown(*this);
}

// The countdown comes back stopped with timeRemaining at 0, so ResumeTimer without a StartTimer
// first would finish it at its next tick.
TimerTask MakeTimerTask(std::string name, float seconds) {
    auto task = std::make_shared<PersistentTimerInstanceData>();
    task->TimerTaskName = std::move(name);
    task->countdownTime = seconds;
    return task;
}

void ReadField(const DataNode& n, std::vector<TimerTask>& out, LoadContext& ctx) {
    if (!n.isArray()) {
        ctx.Error(n, "expected a list, found " + std::string(n.kindName()));
        return;
    }
    // Reached only for a real list: a node of another kind returns above and leaves the old
    // entries in place.
    out.clear();
    for (size_t i = 0; i < n.size(); ++i) {
        out.push_back(std::make_shared<PersistentTimerInstanceData>());
        ReadField(n.at(i), *out.back(), ctx);
    }
}

void PersistentTimer::Declare(TypeBuilder<PersistentTimer>& t) {
    t.field("timerInstancesData", &PersistentTimer::timerInstancesData);
}

PersistentTimer* PersistentTimer::instance() {
    return UtilitiesInstance(gInstance);
}

void PersistentTimer::Awake() {
    // An instance already recorded keeps the slot.
    if (!gInstance.get()) gInstance = this;
    GameObject::DontDestroyOnLoad(gameObject());
}

void PersistentTimer::Start() {
    AddAdsTimer();
}

void PersistentTimer::Update() {
    const float dt = Time::deltaTime();
    // Countdowns appended meanwhile (by a finishing one's listener) wait for the next frame.
    const size_t count = timerInstancesData.size();
    // Goes by index because a listener may call AddNewTask, and the growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        TimerTask task = timerInstancesData[i];  // held while its listeners run
        if (TickCountdown(*task, dt) == CountdownTick::Finished) task->OnTimerFinished.Invoke();
    }
}

void PersistentTimer::AddNewTask(TimerTask timerData) {
    if (!timerData) {
        Log::Error("PersistentTimer: AddNewTask without a countdown");
        return;
    }
    timerInstancesData.push_back(std::move(timerData));
}

TimerTask PersistentTimer::GetTimerForTask(std::string_view taskName) const {
    for (const TimerTask& task : timerInstancesData)
        if (task->TimerTaskName == taskName) return task;
    Log::Warning("Task \"" + std::string(taskName) + "\" for persistent timer not found");
    return nullptr;
}

void PersistentTimer::AddAdsTimer() {
    // Without this countdown, GetTimerForTask(kAdsTimerName) returns null unless other code added
    // one of that name.
    if (UserPreferences::instance()->playerData.adsDisabled_IAP) return;
    const Globals* globals = Globals::instance();
    TimerTask ads = MakeTimerTask(kAdsTimerName, globals->adsIntervalInSeconds);
    // Has to come before the zeroing below, since StartTimer sets timeRemaining back to
    // countdownTime. Zeroed while running, the countdown finishes at its next tick.
    ads->StartTimer();
    // Only sets a flag. The countdown stays stopped afterwards until something calls StartTimer on
    // it again.
    ads->OnTimerFinished.AddListener([] { LevelManager::instance()->showAdOnLevelEnd = true; });
    // The very first level end may already show an interstitial.
    if (globals->showAdAfterFirstLevel) ads->timeRemaining = 0;
    AddNewTask(std::move(ads));
}

}  // namespace pw
