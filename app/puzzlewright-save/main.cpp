// puzzlewright-save: shows and edits a player file, for support and testing.
#include <iostream>
#include <string>
#include <vector>

#include "core/save/save_tool.h"
#include "platform/log/log.h"

int main(int argc, char** argv) {
    // The tool reports every failure itself, in its own words.
    pw::Log::SetStderr(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return pw::RunSaveTool(args, std::cout, std::cerr);
}
