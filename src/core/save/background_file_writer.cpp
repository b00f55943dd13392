/*
 * Queues finished file snapshots and lands them one after another on a single thread that the
 * first write starts. Callers put jobs in a queue; the Run loop takes them from the front, writes
 * with the mutex released, then records the outcome with it held again. wake_ tells the loop that
 * work or a state change has come, and idle_ tells waiting callers that the queue has drained.
 */
#include "core/save/background_file_writer.h"

#include <algorithm>
#include <utility>

namespace pw {

BackgroundFileWriter& BackgroundFileWriter::Shared() {
    static BackgroundFileWriter writer;
    return writer;
}

// Run leaves its loop only with an empty queue, so the join lasts until the remaining jobs are
// written.
BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        held_ = false;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundFileWriter::Write(std::string path, std::vector<std::uint8_t> bytes,
                                 AtomicWriteOptions options) {
    {
        std::lock_guard lock(mutex_);
        auto waiting = std::find_if(queue_.begin(), queue_.end(),
                                    [&](const Job& job) { return job.path == path; });
        // A replaced job keeps its place in the queue. A job already being written has left the
        // queue, so a newer snapshot of its path is appended and lands after it.
        if (waiting != queue_.end()) {
            waiting->bytes = std::move(bytes);
            waiting->options = options;
        } else {
            queue_.push_back({std::move(path), std::move(bytes), options});
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void BackgroundFileWriter::Wait() {
    std::unique_lock lock(mutex_);
    ++waiters_;
    wake_.notify_one();  // a held writer goes on for a waiter
    // writing_ covers the last job, which is off the queue while its bytes are still going to
    // disk.
    idle_.wait(lock, [&] { return queue_.empty() && !writing_; });
    --waiters_;
}

std::vector<BackgroundFileWriter::Failure> BackgroundFileWriter::TakeFailures() {
    std::lock_guard lock(mutex_);
    hasFailures_.store(false, std::memory_order_relaxed);
    return std::exchange(failures_, {});
}

std::optional<std::string> BackgroundFileWriter::LastFailure(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = lastFailure_.find(path);
    if (it == lastFailure_.end()) return std::nullopt;
    return it->second;
}

std::size_t BackgroundFileWriter::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + (writing_ ? 1 : 0);
}

std::uint64_t BackgroundFileWriter::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

void BackgroundFileWriter::SetHeld(bool held) {
    {
        std::lock_guard lock(mutex_);
        held_ = held;
    }
    wake_.notify_all();
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock,
                   [&] { return stopping_ || (!queue_.empty() && (!held_ || waiters_ > 0)); });
        if (queue_.empty()) {
            if (stopping_) return;
            continue;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        // Write and the queries can go on during a slow fsync; job is a local, so no other thread
        // touches it.
        lock.unlock();
        FileResult result = WriteFileAtomically(job.path, job.bytes, job.options);
        lock.lock();
        ++written_;
        if (result.ok) {
            lastFailure_.erase(job.path);
        } else {
            lastFailure_[job.path] = result.reason;
            failures_.push_back({job.path, result.reason});
            hasFailures_.store(true, std::memory_order_relaxed);
        }
        writing_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace pw
