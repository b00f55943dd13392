#pragma once
#include <string>

namespace pw {

// Loads every scene and template of the build and runs the data checks; prints every
// error with its file and JSON path. Returns the exit code (1 on any error). An empty
// `assets` means the folder found beside the executable.
int RunCheck(const std::string& assets);

}  // namespace pw
