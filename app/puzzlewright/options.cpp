/*
 * Declares the command line, parses it into the options and rejects values and combinations the
 * game could not run with. Validators attached to single options run during parsing and answer
 * with an empty text for a good value or a message for a bad one. Rules that span several options
 * are tested afterwards, once all values are known. Code that uses the options relies on these
 * checks, for instance on the language name being known. Any returned number is an exit code, and
 * no value means carry on.
 */
#include "options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>

#include "platform/device/system_language.h"
#include "platform/sdk/consent_plugin.h"

namespace pw {

std::string DefaultDataDir() {
    // A variable that is set but empty is treated like an unset one, or the path would start at
    // the root folder. With neither variable usable, the data goes to a folder below the current
    // one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/puzzlewright";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/puzzlewright";
    return ".puzzlewright";
}

namespace {

// Checked before CLI11 converts the text, so that "abc", "0" and "2.5" all get one message.
std::string FrameCount(const std::string& v) {
    // At most nine digits are let through, so the conversion below cannot overflow: 999999999
    // still fits an int. A sign, a point or a space fails the digit test, and "0" fails the range
    // test.
    const bool digits =
        !v.empty() && v.size() <= 9 &&
        std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c); });
    if (digits && std::stoi(v) >= 1) return {};
    return "N must be a whole number of at least 1, not '" + v + "'";
}

std::string UnknownLanguage(const std::string& v) {
    std::string known;
    // "Unknown" is left out of the list because it is no language to choose.
    for (std::string_view name : kSystemLanguageNames)
        if (name != "Unknown") known += (known.empty() ? "" : ", ") + std::string(name);
    return "unknown language '" + v + "'; the languages are " + known;
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App app{"Puzzlewright, a 3D riddle game"};
    app.name("puzzlewright");
    // The subcommand has an --assets of its own, bound to the same field as the game's, so the
    // option works after the word "check" as well.
    auto* check = app.add_subcommand(
        "check", "Load every scene and template of the build and report data errors");
    check->add_option("--assets", o.assets, "Assets folder")->check(CLI::ExistingDirectory);
    check->add_option("--replays", o.replays, "Solve replays folder (default <assets>/../replays)")
        ->check(CLI::ExistingDirectory);

    app.add_flag("--headless", o.headless, "No window: fixed 1/60 s frames, as fast as possible");
    app.add_option("--frames", o.frames, "Stop after N frames")->check(FrameCount);
    app.add_option("--scene", o.scene, "Start from this scene instead of build index 0");
    app.add_option("--assets", o.assets,
                   "Assets folder (default: the one beside the executable, else ./assets)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", o.dataDir,
                   "Persistent data folder (default $XDG_DATA_HOME/puzzlewright)");
    // RunGame dereferences the lookup of this name without a test, so this validator must stay as
    // strict as that lookup.
    app.add_option("--language", o.language, "Device language (English, Polish, ...)")
        ->check([](const std::string& v) {
            return SystemLanguageFromName(v) ? std::string() : UnknownLanguage(v);
        });
    // Either case is accepted here, and the letters are raised after parsing. The cast is needed
    // because isalpha is undefined for negative char values.
    app.add_option("--region", o.region, "Device region code (PL, US, ...)")
        ->check([](const std::string& v) {
            bool ok = v.size() == 2 && std::isalpha(static_cast<unsigned char>(v[0])) &&
                      std::isalpha(static_cast<unsigned char>(v[1]));
            return ok ? std::string() : "a region is two letters";
        });
    app.add_option("--platform", o.platform, "android, ios or desktop")
        ->check(CLI::IsMember({"android", "ios", "desktop"}));
    app.add_option("--seed", o.seed, "Seed of the shared random generator");
    app.add_option("--log", o.logFile, "Also write the log to this file");
    app.add_option("--replay", o.replay, "Play recorded input from this file")
        ->check(CLI::ExistingFile);
    // Kept in a variable so that --expect-unsolved can exclude it; a run cannot be asked to prove
    // both.
    auto* solved = app.add_flag(
        "--expect-solved", o.expectSolved,
        "Exit 0 only when the replay asked to complete the level exactly once, during or "
        "after its last gesture");
    app.add_flag("--expect-unsolved", o.expectUnsolved,
                 "Exit 0 only when the replay played through without completing the level")
        ->excludes(solved);
    app.add_flag("--drop-last-gesture", o.dropLastGesture,
                 "Play the replay without its last gesture (an early solve then shows)");
    app.add_option("--ads", o.ads, "Ad provider: none or simulated")
        ->check(CLI::IsMember({"none", "simulated"}));
    app.add_option("--ads-fill", o.adsFill, "Simulated ads load (yes) or find no fill (no)")
        ->check(CLI::IsMember({"yes", "no"}));
    app.add_option("--ads-watch", o.adsWatch,
                   "Simulated rewarded videos watched to the end (full) or closed early")
        ->check(CLI::IsMember({"full", "early"}));
    // Parsed here only to test it; the text itself is stored, and RunGame parses it again.
    app.add_option("--consent", o.consent,
                   "Statuses the consent plug-in reports, one per poll, the last repeating "
                   "(unknown, not_required, required, obtained; comma-separated)")
        ->check([](const std::string& v) {
            return ConsentPluginService::ParseScript(v)
                       ? std::string()
                       : "expected statuses unknown, not_required, required or obtained "
                         "separated by commas, not '" +
                             v + "'";
        });
    app.add_option("--screenshot", o.screenshot,
                   "Write a PNG of the window after --frames N frames (default 1) and stop; "
                   "works with SDL_VIDEODRIVER=offscreen");
    // The help request is itself a kind of parse error in CLI11, so it must be caught first, or
    // --help would end with 2 and an error message.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "puzzlewright: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    // Known only after parsing, when the subcommand has been seen or not.
    o.check = check->parsed();
    // These three flags judge or alter a replay and mean nothing without one.
    if ((o.expectSolved || o.expectUnsolved || o.dropLastGesture) && o.replay.empty()) {
        std::cerr << "puzzlewright: --expect-solved, --expect-unsolved and --drop-last-gesture "
                     "need --replay\n\n"
                  << app.help();
        return 2;
    }
    // A headless run opens no window, so there would be no picture to write.
    if (!o.screenshot.empty() && o.headless) {
        std::cerr << "puzzlewright: --screenshot needs the window (drop --headless)\n\n"
                  << app.help();
        return 2;
    }
    // An empty region is skipped and stays empty, which leaves the machine's region in force; "pl"
    // becomes "PL".
    if (o.region.size() == 2)
        for (char& c : o.region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::nullopt;
}

}  // namespace pw
