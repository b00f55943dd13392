#pragma once
// Where the game's assets are when --assets does not say: next to the executable's install
// or build location, so that the game starts from any folder.
#include <string>
#include <vector>

namespace pw {

struct AssetsFolder {
    std::string path;  // empty when none was found
    std::string why;   // "given with --assets", "installed beside the executable", ...
    std::vector<std::string> tried;  // every place looked at, for the error
};

// `given` (from --assets) wins. Else the first folder holding a build.json among:
// <executable's folder>/../share/puzzlewright/assets (an install), the source tree's
// assets when the executable lies in the tree it was built in, ./assets.
AssetsFolder FindAssets(const std::string& given);
// FindAssets as a sentence for the log and errors: "Assets: DIR (why)", or where it looked.
std::string DescribeAssets(const AssetsFolder& folder);

}  // namespace pw
