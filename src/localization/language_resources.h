#pragma once
// Names of the packaged text resources that depend on the game language.
#include <string>
#include <string_view>

namespace pw {

inline constexpr std::string_view LANGUAGE_DIRECTIORY = "Languages/";
inline constexpr std::string_view LANGUAGE_FILE_PREFIX = "Strings_";
// The one key of every section of a language file.
inline constexpr std::string_view LANGUAGE_KEY = "text";
inline constexpr std::string_view kDataFilesDirectory = "DataFiles/";
inline constexpr std::string_view kHintsFilePrefix = "Hints_";
inline constexpr std::string_view kGoalsFilePrefix = "Goals_";

// "Languages/Strings_" + the language name.
std::string LanguageFileResource(std::string_view languageName);
// "DataFiles/Hints_" + the language name.
std::string HintsFileResource(std::string_view languageName);
// "DataFiles/Goals_" + the language name.
std::string GoalsFileResource(std::string_view languageName);

}  // namespace pw
