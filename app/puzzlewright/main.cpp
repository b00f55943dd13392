// The game executable: the game in a window (or --headless), and `puzzlewright check`.
#include <cstring>
#include <filesystem>
#include <iostream>

#include "check.h"
#include "fmt_command.h"
#include "game_run.h"
#include "options.h"
#include "platform/log/log.h"
#include "types_command.h"

int main(int argc, char** argv) {
    // Author tools with options of their own.
    if (argc > 1 && std::strcmp(argv[1], "fmt") == 0) return pw::RunFmtCommand(argc - 1, argv + 1);
    if (argc > 1 && std::strcmp(argv[1], "types") == 0)
        return pw::RunTypesCommand(argc - 1, argv + 1);
    pw::Options options;
    if (auto exit = pw::ParseOptions(argc, argv, options)) return *exit;
    if (options.check) return pw::RunCheck(options.assets, options.replays);
    return pw::RunGame(options);
}
