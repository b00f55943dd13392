#pragma once
// Checks of packaged data beyond scene files (language sections, hint files), registered
// by the subsystems that own the data and run by `puzzlewright check`.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/load_context.h"

namespace pw {

// What a check sees: the build's scene names, and every scene/template file's text, so
// that checks can look for the names they care about.
struct AssetCheckInput {
    std::vector<std::string> buildScenes;
    // (file, text) of every scene and template.
    std::vector<std::pair<std::string, std::string>> dataFiles;
};

class AssetChecks {
public:
    using Check = std::function<std::vector<LoadError>(const AssetCheckInput&)>;
    static bool Register(std::string name, Check check);
    static std::vector<LoadError> RunAll(const AssetCheckInput& input);
};

}  // namespace pw
