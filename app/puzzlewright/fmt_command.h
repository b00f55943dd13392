#pragma once

namespace pw {

// `puzzlewright fmt [--check] FILE...`: lays scene and template files out the one way
// (see platform/scene/json_format.h). Rewrites each changed file in place, or with --check
// only names the files that are not formatted. Returns the exit code: 1 when a file is
// unreadable or malformed (it is left as it was), or under --check when one would change.
int RunFmtCommand(int argc, char** argv);

}  // namespace pw
