/*
 * Picks the assets folder by trying candidate places in a fixed order and stopping at the first
 * that holds a build.json file. A folder given by the caller is taken as it is, with no look at
 * the disk. The result carries either a path with its reason or the list of places tried, and the
 * describing function turns either one into a sentence.
 */
#include "assets_location.h"

#include <algorithm>
#include <filesystem>

namespace pw {
namespace {

namespace fs = std::filesystem;

// The running executable's own file, links resolved (empty where the system hides it).
fs::path Executable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

bool Inside(const fs::path& file, const fs::path& folder) {
    // Compares whole path components, so /a/build2 does not count as inside /a/build. A file path
    // shorter than the folder ends the comparison early and fails too.
    auto [end, _] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end();
}

}  // namespace

AssetsFolder FindAssets(const std::string& given) {
    AssetsFolder out;
    if (!given.empty()) {
        out.path = given;
        out.why = "given with --assets";
        return out;
    }
    std::error_code ec;
    const fs::path exe = Executable();
    std::vector<std::pair<fs::path, std::string>> places;
    if (!exe.empty())
        places.emplace_back(exe.parent_path().parent_path() / "share/puzzlewright/assets",
                            "installed beside the executable");
    // The executable's path has its links resolved, so the build folder is made canonical before
    // the two are compared.
    const fs::path buildDir = fs::weakly_canonical(PW_BUILD_DIR, ec);
    if (!exe.empty() && Inside(exe, buildDir))
        places.emplace_back(PW_SOURCE_ASSETS_DIR, "the source tree of this build");
    places.emplace_back(fs::current_path(ec) / "assets", "in the current folder");
    for (auto& [place, why] : places) {
        // Noted before the test, so that a failed search can name every place.
        out.tried.push_back(place.lexically_normal().string());
        if (fs::is_regular_file(place / "build.json", ec)) {
            out.path = place.lexically_normal().string();
            out.why = why;
            return out;
        }
    }
    return out;
}

std::string DescribeAssets(const AssetsFolder& folder) {
    if (!folder.path.empty()) return "Assets: " + folder.path + " (" + folder.why + ")";
    std::string tried;
    for (const std::string& t : folder.tried) tried += (tried.empty() ? "" : ", ") + t;
    return "no assets folder found (looked for build.json in " + tried +
           "); name one with --assets DIR";
}

}  // namespace pw
