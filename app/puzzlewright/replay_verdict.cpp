/*
 * Judges a finished replay run by the frames in which level completion was requested, prints the
 * reason and returns 0 for a pass or 1 for a fail. Both verdicts first demand that the replay
 * played through, so a broken or shortened replay passes neither. The caller fills the run record
 * while stepping frames and asks for a verdict afterwards.
 */
#include "replay_verdict.h"

#include <iostream>

namespace pw {
namespace {

// A replay that could not be played proves nothing either way.
bool PlayedThrough(const ReplayRun& run, const ReplayPlayer& player) {
    if (player.failed()) {
        std::cout << "Replay " << run.file << " failed: an event could not be played\n";
        return false;
    }
    // Reached when the frame limit or a quit request ended the loop before the replay's end.
    if (!player.finished()) {
        std::cout << "Replay " << run.file << " did not finish within the frame limit\n";
        return false;
    }
    return true;
}

std::string Times(size_t n) {
    return std::to_string(n) + (n == 1 ? " time" : " times");
}

}  // namespace

int ReportSolved(const ReplayRun& run, const ReplayPlayer& player) {
    if (!PlayedThrough(run, player)) return 1;
    const auto& requests = run.completionRequests;
    // Both extremes fail: no request means unsolved, and two mean the level was completed twice.
    if (requests.size() != 1) {
        std::cout << "Replay " << run.file << " did not solve the level: completion requested "
                  << Times(requests.size()) << "\n";
        return 1;
    }
    // With a last gesture starting in frame 120, a request in frame 119 fails and one in frame 120
    // passes. A replay without gestures skips this test.
    if (run.lastGesture && requests[0] < run.lastGesture->firstFrame) {
        std::cout << "Replay " << run.file << " solved the level too early: completion requested"
                  << " in frame " << requests[0] << ", before the last gesture (frame "
                  << run.lastGesture->firstFrame << ")\n";
        return 1;
    }
    std::cout << "Replay " << run.file << " solved the level (completion requested once, in frame "
              << requests[0] << ")\n";
    return 0;
}

int ReportUnsolved(const ReplayRun& run, const ReplayPlayer& player) {
    if (!PlayedThrough(run, player)) return 1;
    // A single request is enough to fail, whenever it came.
    if (run.completionRequests.empty()) {
        std::cout << "Replay " << run.file << " left the level unsolved\n";
        return 0;
    }
    std::cout << "Replay " << run.file << " solved the level, which it must not: completion "
              << "requested " << Times(run.completionRequests.size()) << ", first in frame "
              << run.completionRequests[0] << "\n";
    return 1;
}

}  // namespace pw
