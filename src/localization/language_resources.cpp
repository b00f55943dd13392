/*
 * Builds resource names as directory, prefix and language name, with no separator or extension
 * added: "German" gives "Languages/Strings_German". The directory constants therefore have to end
 * in a slash.
 */
#include "localization/language_resources.h"

namespace pw {
namespace {

std::string Join(std::string_view directory, std::string_view prefix, std::string_view name) {
    std::string path;
    path.reserve(directory.size() + prefix.size() + name.size());
    path.append(directory).append(prefix).append(name);
    return path;
}

}  // namespace

std::string LanguageFileResource(std::string_view languageName) {
    return Join(LANGUAGE_DIRECTIORY, LANGUAGE_FILE_PREFIX, languageName);
}

std::string HintsFileResource(std::string_view languageName) {
    return Join(kDataFilesDirectory, kHintsFilePrefix, languageName);
}

std::string GoalsFileResource(std::string_view languageName) {
    return Join(kDataFilesDirectory, kGoalsFilePrefix, languageName);
}

}  // namespace pw
