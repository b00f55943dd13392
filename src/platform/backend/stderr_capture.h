#pragma once
// The system libraries under SDL (the display client, the sound library) print their own
// complaints straight to stderr, before the frontend can say what is wrong in its own
// words. Opening the window and the audio device runs with stderr caught here.
#include <functional>
#include <string>

namespace pw::backend {

// Runs fn with the process's stderr (file descriptor 2) going into a buffer and returns
// what was written there; runs fn plainly when stderr cannot be redirected.
std::string CaptureStderr(const std::function<void()>& fn);

// Puts caught text back: our own log lines as they were, other lines as warnings naming
// `source` ("video", "audio").
void ReportCaughtStderr(const std::string& text, const std::string& source);

}  // namespace pw::backend
