#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>

namespace pw {

struct Options {
    bool check = false;   // `puzzlewright check`
    std::string replays;  // check: the solve replays (empty: <assets>/../replays)
    bool headless = false;
    std::optional<int> frames;
    std::string scene;     // empty: build index 0
    std::string assets;    // empty: found beside the executable (assets_location.h)
    std::string dataDir;   // empty: the XDG default
    std::string language;  // empty: the machine's
    std::string region;
    std::string platform = "android";
    std::optional<int32_t> seed;
    std::string logFile;
    std::string replay;
    bool expectSolved = false;
    bool expectUnsolved = false;
    bool dropLastGesture = false;   // replay without its last gesture
    std::string ads = "simulated";  // none | simulated
    std::string adsFill = "yes";    // the simulated network fills loads
    std::string adsWatch = "full";  // rewarded videos watched to the end, or closed early
    std::string consent;            // scripted consent statuses, "unknown,required,..."
    std::string screenshot;         // window runs: a PNG of the window after --frames
};

// Parses argv. Returns the exit code to stop with (0 for --help, 2 for a bad command
// line, after printing usage), or nullopt to go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

// $XDG_DATA_HOME/puzzlewright, else ~/.local/share/puzzlewright.
std::string DefaultDataDir();

}  // namespace pw
