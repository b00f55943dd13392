/*
 * Carries work from any thread to the main loop through a shared, locked inbox that a frame hook
 * drains in the input phase.
 */
#include "platform/sdk/main_thread_queue.h"

namespace pw {

void MainThreadInbox::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (!closed_) work_.push_back(std::move(work));
}

std::vector<std::function<void()>> MainThreadInbox::TakeAll() {
    std::lock_guard lock(mutex_);
    std::vector<std::function<void()>> out;
    // Swapping the list out lets the work run without the lock, so a work item may itself post
    // without deadlocking.
    out.swap(work_);
    return out;
}

size_t MainThreadInbox::pending() const {
    std::lock_guard lock(mutex_);
    return work_.size();
}

void MainThreadInbox::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    work_.clear();
}

MainThreadQueue::MainThreadQueue(Engine& engine) : inbox_(std::make_shared<MainThreadInbox>()) {
    engine.AddFrameHook(FramePhase::Input, kDrainOrder, [this] { Drain(); });
}

MainThreadQueue::~MainThreadQueue() {
    // Posters may still hold the inbox after this, so it is closed rather than just released.
    inbox_->Close();
}

int MainThreadQueue::Drain() {
    auto work = inbox_->TakeAll();
    for (auto& w : work) w();
    return static_cast<int>(work.size());
}

}  // namespace pw
