#pragma once
// The game in a window: the real-time frame loop of the desktop frontend.
#include <functional>

#include "options.h"
#include "platform/scene/engine.h"

namespace pw {

// Opens the window (and the audio device) and runs frames through `step` until the window
// closes, the game quits or --frames are done; --screenshot writes the window after its
// frames and ends the run. Returns the exit code (1 with no display, saying how to run
// headless).
int RunWindow(const Options& options, Engine& engine, const std::function<void(float)>& step);

}  // namespace pw
