#pragma once
#include "options.h"

namespace pw {

// Sets up the device and the engine from the options and runs the game's frame loop.
// Returns the exit code.
int RunGame(const Options& options);

}  // namespace pw
