/*
 * Plays an ad network on game time. Requests from the main thread become jobs in scheduled_, each
 * with a due time; the frame hook calls DeliverDue, which moves due jobs to handed_ and blocks
 * until ThreadMain has run them against the listener. What both threads touch, such as the load
 * flags and handed_, is guarded by mutex_. Initialize must come before other callbacks fall due,
 * or no listener receives them.
 */
#include "platform/sdk/ad_network.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/time/time.h"

namespace pw {
namespace {

AdNetworkScript& DefaultScript() {
    static AdNetworkScript script;
    return script;
}

}  // namespace

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "Interstitial";
        case AdKind::Rewarded:
            return "Rewarded";
        case AdKind::Banner:
            return "Banner";
    }
    return "?";
}

void SimulatedAdNetwork::SetDefaultScript(const AdNetworkScript& script) {
    DefaultScript() = script;
}
AdNetworkScript SimulatedAdNetwork::defaultScript() {
    return DefaultScript();
}

// script_ is a copy, so a later SetDefaultScript reaches only networks built after it. The thread
// starts in the body, once the mutex, conditions and queue it uses exist.
SimulatedAdNetwork::SimulatedAdNetwork(Engine& engine) : script_(DefaultScript()) {
    thread_ = std::thread([this] { ThreadMain(); });
    engine.AddFrameHook(FramePhase::Input, kDeliverOrder,
                        [this] { DeliverDue(Time::unscaledTimeAsDouble()); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    {
        std::lock_guard lock(mutex_);
        // Set under mutex_ so the thread cannot miss the wake-up between testing its condition and
        // going to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SimulatedAdNetwork::Record(const std::string& request, const std::string& logLine) {
    requests_.push_back(request);
    Log::Info("[AdNetwork] " + (logLine.empty() ? request : logLine));
}

void SimulatedAdNetwork::Initialize(std::weak_ptr<IAdNetworkListener> listener,
                                    const std::string& appId, std::function<void()> started) {
    {
        std::lock_guard lock(mutex_);
        listener_ = std::move(listener);
    }
    initialized_ = true;
    Record("initialize " + appId);
    // initialized_ is already true by now; `started` only reports it later. It travels as a job,
    // so it is skipped if the listener has expired by then.
    if (started)
        Schedule(script_.startSeconds, "OnInitializationComplete",
                 [started = std::move(started)](IAdNetworkListener&) { started(); });
}

void SimulatedAdNetwork::Destroy(AdKind kind) {
    const int k = static_cast<int>(kind);
    Record(std::string("destroy ") + AdKindName(kind));
    // Load answers carry their kind, so they are removed here before they could set loaded_ again.
    // Jobs queued by Show keep kind -1 and stay.
    std::erase_if(scheduled_, [k](const Job& j) { return j.kind == k; });
    std::lock_guard lock(mutex_);
    loaded_[k] = false;
    if (kind == AdKind::Banner) bannerVisible_ = false;
}

int SimulatedAdNetwork::loadCount(AdKind kind) const {
    return loads_[static_cast<int>(kind)];
}

void SimulatedAdNetwork::Schedule(float delay, std::string name,
                                  std::function<void(IAdNetworkListener&)> call, int kind) {
    // Delays count from clock_, the time of the last DeliverDue, and a negative one counts as
    // zero. At clock_ 10.0 a delay of 1.0 falls due at 11.0, and a delay of 0 goes out with the
    // next DeliverDue.
    scheduled_.push_back(
        {clock_ + std::max(0.0f, delay), nextOrder_++, std::move(call), std::move(name), kind});
}

void SimulatedAdNetwork::Load(AdKind kind, const std::string& unitId, bool personalised) {
    const int k = static_cast<int>(kind);
    ++loads_[k];
    // Unit ids are the build's settings: recorded for tests, kept out of the log.
    const std::string np = personalised ? "" : " non-personalised";
    Record(std::string("load ") + AdKindName(kind) + " " + unitId + np,
           std::string("load ") + AdKindName(kind) + np);
    if (script_.fill) {
        Schedule(
            script_.loadSeconds, std::string("OnAdLoaded ") + AdKindName(kind),
            [this, kind, k](IAdNetworkListener& l) {
                {
                    // The flag is set before OnAdLoaded so that the listener finds IsLoaded true.
                    // The lock ends first because IsLoaded takes the same non-recursive mutex.
                    std::lock_guard lock(mutex_);
                    loaded_[k] = true;
                }
                l.OnAdLoaded(kind);
            },
            k);
    } else {
        Schedule(
            script_.loadSeconds, std::string("OnAdFailedToLoad ") + AdKindName(kind),
            [kind](IAdNetworkListener& l) { l.OnAdFailedToLoad(kind, AdLoadError::NoFill); }, k);
    }
}

bool SimulatedAdNetwork::Show(AdKind kind) {
    const int k = static_cast<int>(kind);
    bool loaded;
    {
        std::lock_guard lock(mutex_);
        loaded = loaded_[k];
        // A banner keeps its flag, so it can be hidden and shown again without a new load.
        if (loaded && kind != AdKind::Banner) loaded_[k] = false;  // an ad shows once
        if (loaded && kind == AdKind::Banner) bannerVisible_ = true;
    }
    if (!loaded) {
        Record(std::string("show ") + AdKindName(kind) + " (none loaded)");
        Schedule(0, std::string("OnAdFailedToShow ") + AdKindName(kind),
                 [kind](IAdNetworkListener& l) { l.OnAdFailedToShow(kind); });
        return false;
    }
    Record(std::string("show ") + AdKindName(kind));
    if (kind == AdKind::Banner) return true;
    Schedule(0, std::string("OnAdOpened ") + AdKindName(kind),
             [kind](IAdNetworkListener& l) { l.OnAdOpened(kind); });
    if (kind == AdKind::Interstitial) {
        if (script_.interstitialCloses)
            Schedule(script_.showSeconds, "OnAdClosed Interstitial",
                     [](IAdNetworkListener& l) { l.OnAdClosed(AdKind::Interstitial); });
        return true;
    }
    if (script_.watchToEnd) {
        // The reward must be scheduled before the close: both fall due together (clock_ 5.0 plus
        // showSeconds 3.0 gives 8.0 for each), and the lower order number goes first.
        Schedule(script_.showSeconds, "OnUserEarnedReward",
                 [](IAdNetworkListener& l) { l.OnUserEarnedReward(); });
        Schedule(script_.showSeconds, "OnAdClosed Rewarded",
                 [](IAdNetworkListener& l) { l.OnAdClosed(AdKind::Rewarded); });
    } else {
        Schedule(script_.earlyCloseSeconds, "OnAdClosed Rewarded",
                 [](IAdNetworkListener& l) { l.OnAdClosed(AdKind::Rewarded); });
    }
    return true;
}

void SimulatedAdNetwork::HideBanner() {
    Record("hide Banner");
    std::lock_guard lock(mutex_);
    bannerVisible_ = false;
}

bool SimulatedAdNetwork::IsLoaded(AdKind kind) const {
    std::lock_guard lock(mutex_);
    return loaded_[static_cast<int>(kind)];
}

bool SimulatedAdNetwork::bannerVisible() const {
    std::lock_guard lock(mutex_);
    return bannerVisible_;
}

std::vector<std::string> SimulatedAdNetwork::delivered() const {
    std::lock_guard lock(mutex_);
    return delivered_;
}

void SimulatedAdNetwork::DeliverDue(double now) {
    clock_ = now;
    std::vector<Job> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        // The tolerance absorbs rounding in summed frame times: a job due at 11.0 goes out at
        // 10.9999995, not a frame later.
        if (it->due <= now + 1e-6) {
            due.push_back(std::move(*it));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](const Job& a, const Job& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    std::unique_lock lock(mutex_);
    // Counts jobs until their calls have returned. An empty handed_ would not prove that, since
    // ThreadMain pops a job before running it. A callback that waits for the main thread would
    // hang here.
    inFlight_ += due.size();
    for (auto& j : due) handed_.push_back(std::move(j));
    wake_.notify_all();
    idle_.wait(lock, [this] { return inFlight_ == 0; });
}

void SimulatedAdNetwork::ThreadMain() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !handed_.empty(); });
        if (stop_) return;
        Job job = std::move(handed_.front());
        handed_.pop_front();
        // The shared_ptr keeps the listener alive through the call, and mutex_ is released so that
        // callbacks can take it. With an expired listener the call is skipped, but the job is
        // still counted off, or DeliverDue would wait forever.
        std::shared_ptr<IAdNetworkListener> listener = listener_.lock();
        lock.unlock();
        if (listener) job.call(*listener);
        lock.lock();
        delivered_.push_back(job.name);
        if (--inFlight_ == 0) idle_.notify_all();
    }
}

}  // namespace pw
