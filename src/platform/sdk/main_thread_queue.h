#pragma once
// Work handed to the main loop from other threads (the ad network's callbacks). Posting is
// safe from any thread; the queue is drained on the main loop in the input phase, before
// any component hears of it.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/scene/engine.h"

namespace pw {

// The thread-safe part; posters keep it by shared pointer, so posting after the engine is
// gone is harmless (the work is dropped).
class MainThreadInbox {
public:
    void Post(std::function<void()> work);
    // Takes everything posted so far, in posting order.
    std::vector<std::function<void()>> TakeAll();
    size_t pending() const;
    // Drops what is queued; later posts are dropped too.
    void Close();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> work_;
    bool closed_ = false;
};

class MainThreadQueue final : public EngineService {
public:
    // Frame-hook order in the input phase: after the ad network has delivered its due
    // callbacks (order -100), before anything else of the frame.
    static constexpr int kDrainOrder = hook_order::kMainThreadQueue;

    explicit MainThreadQueue(Engine& engine);
    ~MainThreadQueue() override;
    static MainThreadQueue& Get() { return Engine::Current().Service<MainThreadQueue>(); }

    std::shared_ptr<MainThreadInbox> inbox() const { return inbox_; }
    void Post(std::function<void()> work) { inbox_->Post(std::move(work)); }
    // Runs the posted work on the calling (main) thread; work posted meanwhile waits for
    // the next drain. Answers how many ran.
    int Drain();

private:
    std::shared_ptr<MainThreadInbox> inbox_;
};

}  // namespace pw
