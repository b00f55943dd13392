/*
 * Turns a resource path into a file below one root folder, held in a function-local static, and
 * reads it whole. LoadText goes through Locate, which refuses what IsInside rejects, and hands the
 * absolute result to ReadFile. Failure at any step comes back as nullopt.
 */
#include "platform/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pw {
namespace {
std::string& Root() {
    static std::string root = "assets";
    return root;
}

}  // namespace

bool Resources::IsInside(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    // The second test is stricter than the first: "a/b/../c" is refused although it normalises to
    // "a/c".
    return std::filesystem::path(path).lexically_normal().string().rfind("..", 0) != 0 &&
           path.find("/../") == std::string_view::npos;
}

void Resources::SetRoot(std::string dir) {
    Root() = std::move(dir);
}
const std::string& Resources::root() {
    return Root();
}

std::optional<std::string> Resources::Locate(std::string_view path) {
    if (!IsInside(path)) return std::nullopt;
    // The order decides between files that share a stem: with a.json and a.txt both present, "a"
    // gives a.json. The empty entry lets a path that already carries its extension resolve.
    static const char* kExtensions[] = {".json", ".ini", ".txt", ".png", ".wav", ".ogg", ""};
    std::error_code ec;
    for (const char* ext : kExtensions) {
        std::string file = Root() + "/" + std::string(path) + ext;
        // Absolute, so that ReadFile does not put a relative root in front a second time.
        if (std::filesystem::is_regular_file(file, ec))
            return std::filesystem::absolute(file, ec).lexically_normal().string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
    std::string full = std::filesystem::path(file).is_absolute() ? file : Root() + "/" + file;
    // A FIFO or a device in a data file's place would block the read.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Locate(path);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

}  // namespace pw
