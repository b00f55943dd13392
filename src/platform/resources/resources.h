#pragma once
// Packaged resources by path relative to the assets folder, without extension
// ("Languages/Strings_English").
#include <optional>
#include <string>
#include <string_view>

namespace pw {

class Resources {
public:
    // The assets folder (default "assets" beside the working directory).
    static void SetRoot(std::string dir);
    static const std::string& root();
    // Whether a relative path stays within the assets folder (no "..", not absolute).
    static bool IsInside(std::string_view path);
    // The file behind a resource path, as an absolute path: the first of <path>.json, .ini,
    // .txt, .png, .wav, .ogg, or the path itself; nullopt when none exists or the path
    // leaves the folder.
    static std::optional<std::string> Locate(std::string_view path);
    // The whole text of a resource.
    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path) { return Locate(path).has_value(); }
    // Reads a file by its own path (relative to the assets folder when not absolute).
    static std::optional<std::string> ReadFile(const std::string& file);
};

}  // namespace pw
