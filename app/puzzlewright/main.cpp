// The game executable: the game in a window (or --headless), and `puzzlewright check`.
#include <filesystem>
#include <iostream>

#include "check.h"
#include "game_run.h"
#include "options.h"
#include "platform/log/log.h"

int main(int argc, char** argv) {
    pw::Options options;
    if (auto exit = pw::ParseOptions(argc, argv, options)) return *exit;
    if (options.check) return pw::RunCheck(options.assets, options.replays);
    return pw::RunGame(options);
}
