#pragma once
// The open language file and the lookups of localized strings, with their log lines.
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/ini_file.h"

namespace pw {

// Logged (warning) before "<section> -> <value>" when a string is empty or a single blank.
inline constexpr std::string_view kMissingLangLogPrefix = "MISSING LANG: sectionName=";
// Logged (error) by each lookup when no language file is open.
inline constexpr std::string_view kGetStringErrorLog =
    "Error occurred while geting localized string";
inline constexpr std::string_view kGetStringWithNewLinesErrorLog =
    "Error occurred while geting localized string with new line characters";
inline constexpr std::string_view kGetStringWithSpacesErrorLog =
    "Error occurred while geting localized string with space characters";
inline constexpr std::string_view kGetStringWithNewLinesAndSpacesErrorLog =
    "Error occurred while geting localized string with new line and space characters";

class LocalizedStrings {
public:
    // Opens the language file from its resource text (nothing: the resource is missing). A
    // missing or damaged file logs an error naming the resource and opens with no sections,
    // so every lookup answers the empty text.
    void Open(std::string_view resourceName, std::optional<std::string_view> text);
    // Closes and forgets the file; lookups then log their error and answer the empty text.
    void Close() { file_.reset(); }
    // Whether a file is open (possibly with no sections).
    bool isOpen() const { return file_.has_value(); }

    // The value of key "text" in the section, or the empty text; logs "MISSING LANG" when
    // the answer is empty or a single blank.
    std::string GetString(std::string_view sectionName) const;
    // GetString with every "#" as a line break.
    std::string GetStringWithNewLines(std::string_view sectionName) const;
    // GetString with every "^" as a blank.
    std::string GetStringWithSpaces(std::string_view sectionName) const;
    // GetString with both replacements, "#" first.
    std::string GetStringWithNewLinesAndSpaces(std::string_view sectionName) const;
    // GetString with every "<br>" as a line break.
    std::string GetRichString(std::string_view sectionName) const;

private:
    // The looked-up (and "MISSING LANG"-logged) value, or nothing when no file is open.
    std::optional<std::string> Lookup(std::string_view sectionName) const;

    std::optional<IniFile> file_;
};

}  // namespace pw
