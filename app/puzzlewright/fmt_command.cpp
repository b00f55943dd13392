/*
 * Rewrites JSON files in their standard layout, or under --check only names those that differ from
 * it. Each file is read whole, formatted in memory and compared with its old text, and only a
 * difference leads to a write or a complaint. A file that fails does not stop the run: the
 * remaining files are still handled, and the exit code remembers the failure. A bad command line
 * gives 2, so it can be told from a bad file, which gives 1.
 */
#include "fmt_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/scene/json_format.h"

namespace pw {
namespace {

bool ReadWhole(const std::string& path, std::string& out) {
    // Binary mode keeps line endings as they are, so the later comparison sees the file's exact
    // bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    // An empty file counts as read and yields empty text; only a real read error on the input
    // fails here.
    return !in.bad();
}

// Written beside the file and renamed over it, so that a failed write loses nothing.
bool WriteWhole(const std::string& path, const std::string& text, std::string& error) {
    // The same folder means the same file system in the usual case, which a rename needs.
    const std::string temp = path + ".fmt-tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the test, because buffered text may fail to reach the disk only at this
        // point.
        out.close();
        if (!out) {
            error = "could not write " + temp;
            std::filesystem::remove(temp);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "could not replace the file: " + ec.message();
        // The message was built above, so the error code can be reused here.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

int RunFmtCommand(int argc, char** argv) {
    CLI::App app{"Lay scene and template JSON files out the one way"};
    app.name("puzzlewright fmt");
    std::vector<std::string> files;
    bool check = false;
    app.add_flag("--check", check, "Change nothing; name the files that are not formatted");
    app.add_option("files", files, "JSON files")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "puzzlewright fmt: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    int exit = 0;
    for (const std::string& file : files) {
        std::string text, error;
        if (!ReadWhole(file, text)) {
            std::cerr << file << ": could not be read\n";
            exit = 1;
            continue;
        }
        auto formatted = FormatJson(text, &error);
        if (!formatted) {
            std::cerr << file << ": " << error << "\n";
            exit = 1;
            continue;
        }
        // Files already in the right layout are not written, so their modification time stays.
        if (*formatted == text) continue;
        if (check) {
            std::cerr << file << ": not formatted (run puzzlewright fmt " << file << ")\n";
            exit = 1;
        } else if (!WriteWhole(file, *formatted, error)) {
            std::cerr << file << ": " << error << "\n";
            exit = 1;
        }
    }
    return exit;
}

}  // namespace pw
