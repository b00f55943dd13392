#pragma once
#include <string>

namespace pw {

// Loads every scene and template of the build and runs the data checks; prints every
// error with its file and JSON path; every level must be proven, by a data check's solver
// or by <replays>/<scene>.solve.json (replays empty: <assets>/../replays). Returns the exit
// code (1 on any error). An empty `assets` means the folder found beside the executable.
int RunCheck(const std::string& assets, const std::string& replays = "");

}  // namespace pw
