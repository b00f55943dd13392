#pragma once
// Crash-safe whole-file writes on one writer thread, so that a save's fsync never holds up a
// frame. The caller hands over finished bytes; a newer snapshot of a path replaces one still
// waiting, so only the latest state is written. Readers of such a file call Wait() first.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/save/file_io.h"

namespace pw {

class BackgroundFileWriter {
public:
    struct Failure {
        std::string path;
        std::string reason;
    };

    // The writer of the process.
    static BackgroundFileWriter& Shared();

    BackgroundFileWriter() = default;
    // Writes whatever is still waiting, then stops the thread.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Hands a snapshot of `path` over (WriteFileAtomically with the options), replacing a
    // snapshot of the same path that has not started yet.
    void Write(std::string path, std::vector<std::uint8_t> bytes, AtomicWriteOptions options = {});
    // Blocks until every snapshot handed over so far is on disk or has failed.
    void Wait();
    // The failures since the last call, oldest first (each is handed out once), for the
    // main thread to report.
    std::vector<Failure> TakeFailures();
    // Whether TakeFailures has something; cheap enough to ask every frame.
    bool hasFailures() const { return hasFailures_.load(std::memory_order_relaxed); }
    // Why the latest finished write of `path` failed; none when it succeeded.
    std::optional<std::string> LastFailure(const std::string& path) const;
    // Snapshots waiting or being written.
    std::size_t pending() const;
    // Writes finished (or failed) so far.
    std::uint64_t written() const;

    // Tests: while held, no new write starts except for a Wait() (which a read of the file
    // would do), so that a test can see what a reader would find before the write lands.
    void SetHeld(bool held);

private:
    struct Job {
        std::string path;
        std::vector<std::uint8_t> bytes;
        AtomicWriteOptions options;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;  // at most one snapshot per path
    std::vector<Failure> failures_;
    std::map<std::string, std::string> lastFailure_;  // paths whose latest write failed
    bool writing_ = false;
    bool held_ = false;
    int waiters_ = 0;
    bool stopping_ = false;
    std::uint64_t written_ = 0;
    std::atomic<bool> hasFailures_{false};
    std::thread thread_;  // started with the first write
};

}  // namespace pw
