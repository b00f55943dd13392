#pragma once
// What a headless replay run proves: --expect-solved and --expect-unsolved.
#include <optional>
#include <string>
#include <vector>

#include "platform/input/replay_gestures.h"
#include "platform/input/replay_player.h"

namespace pw {

struct ReplayRun {
    std::string file;
    // The replay frame of every call asking the level flow to complete the level.
    std::vector<int> completionRequests;
    std::optional<ReplayGesture> lastGesture;
};

// Passes (0) only when the replay played through and the completion was requested exactly
// once, no earlier than the first frame of the replay's last gesture. Prints the verdict.
int ReportSolved(const ReplayRun& run, const ReplayPlayer& player);
// Passes (0) only when the replay played through and no completion was requested.
int ReportUnsolved(const ReplayRun& run, const ReplayPlayer& player);

}  // namespace pw
