#pragma once
// A local stand-in for the mobile ad network: interstitial, rewarded and banner ads that
// load (fill or no fill), show, pay a reward and close. Like the real network it answers
// on a thread of its own: callbacks reach the listener on that thread, and the listener
// must hand them to the main loop before the game reacts.
//
// Its delays are game time: at the start of each frame (input phase) the network hands
// the callbacks that have come due to its thread and waits until they have been
// delivered, so runs with a fixed frame time stay deterministic.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/engine.h"

namespace pw {

enum class AdKind { Interstitial, Rewarded, Banner };
const char* AdKindName(AdKind kind);

// Why an ad did not load.
enum class AdLoadError { NoFill, Offline };

// How the network behaves; tests and the command line script it.
struct AdNetworkScript {
    bool fill = true;                // loads succeed (else: no fill)
    bool watchToEnd = true;          // rewarded videos are watched to their reward
    bool interstitialCloses = true;  // false: an interstitial never reports closing
    float startSeconds = 0.0f;       // from Initialize to its start callback (a frame at least)
    float loadSeconds = 1.0f;        // from a load request to its answer
    float showSeconds = 3.0f;        // an ad on screen until it closes
    float earlyCloseSeconds = 1.0f;  // a video closed before its reward
};

// Called on the network's thread.
class IAdNetworkListener {
public:
    virtual ~IAdNetworkListener() = default;
    virtual void OnAdLoaded(AdKind kind) = 0;
    virtual void OnAdFailedToLoad(AdKind kind, AdLoadError error) = 0;
    // Rewarded: the video starts.
    virtual void OnAdOpened(AdKind kind) = 0;
    virtual void OnAdFailedToShow(AdKind kind) = 0;
    virtual void OnUserEarnedReward() = 0;
    virtual void OnAdClosed(AdKind kind) = 0;
};

class SimulatedAdNetwork final : public EngineService {
public:
    // Input-phase order of the delivery hook.
    static constexpr int kDeliverOrder = hook_order::kAdNetworkDelivery;

    explicit SimulatedAdNetwork(Engine& engine);
    ~SimulatedAdNetwork() override;
    static SimulatedAdNetwork& Get() { return Engine::Current().Service<SimulatedAdNetwork>(); }

    // What every new network starts with (the command line sets it).
    static void SetDefaultScript(const AdNetworkScript& script);
    static AdNetworkScript defaultScript();
    AdNetworkScript& script() { return script_; }

    // Held weakly: a listener gone before its callback misses it.
    // `started` runs on the network's thread once the start completes (startSeconds later,
    // the next frame at the soonest); the caller hands it to the main loop.
    void Initialize(std::weak_ptr<IAdNetworkListener> listener, const std::string& appId,
                    std::function<void()> started = {});
    bool initialized() const { return initialized_; }
    // Answers after loadSeconds (OnAdLoaded / OnAdFailedToLoad). A banner load shows it.
    // A request that is not personalised is recorded with " non-personalised".
    void Load(AdKind kind, const std::string& unitId, bool personalised = true);
    // Drops the ad object of the kind: loaded or loading, it is gone (a banner leaves the
    // screen) and its pending answers are never delivered.
    void Destroy(AdKind kind);
    // How many loads were asked for, of the kind.
    int loadCount(AdKind kind) const;
    // Shows a loaded ad; answers false (and OnAdFailedToShow follows) when none is loaded.
    bool Show(AdKind kind);
    void HideBanner();
    bool IsLoaded(AdKind kind) const;
    bool bannerVisible() const;

    // Every request the game made ("load Interstitial unit", "show Rewarded", ...).
    const std::vector<std::string>& requests() const { return requests_; }
    // Callbacks delivered so far ("OnAdLoaded Interstitial", ...), in delivery order.
    std::vector<std::string> delivered() const;
    // Seconds of game time the network has seen.
    double clock() const { return clock_; }

    // Hands due callbacks to the network's thread and waits until they are delivered.
    void DeliverDue(double now);

private:
    struct Job {
        double due;
        uint64_t order;
        std::function<void(IAdNetworkListener&)> call;
        std::string name;
        int kind = -1;  // the ad kind it answers for, -1 for none
    };
    void Schedule(float delay, std::string name, std::function<void(IAdNetworkListener&)> call,
                  int kind = -1);
    // `logLine` (when given) is what the log shows instead of the request.
    void Record(const std::string& request, const std::string& logLine = "");
    void ThreadMain();

    AdNetworkScript script_;
    bool initialized_ = false;
    double clock_ = 0;
    uint64_t nextOrder_ = 0;
    std::vector<Job> scheduled_;  // main thread only
    std::vector<std::string> requests_;
    int loads_[3] = {0, 0, 0};

    // Shared with the network's thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> handed_;
    size_t inFlight_ = 0;
    bool stop_ = false;
    std::weak_ptr<IAdNetworkListener> listener_;
    bool loaded_[3] = {false, false, false};
    bool showing_[3] = {false, false, false};
    bool bannerVisible_ = false;
    std::vector<std::string> delivered_;
    std::thread thread_;
};

}  // namespace pw
