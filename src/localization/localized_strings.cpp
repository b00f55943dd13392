/*
 * Opens a language file and answers lookups in it. Each getter goes through Lookup, which fetches
 * the value and warns about blank ones, then through Answer, which either logs the getter's error
 * or applies its marker replacement. Two failures differ: with no file open a lookup logs an
 * error, while a file opened without sections gives a warning; the caller gets the empty text in
 * both.
 */
#include "localization/localized_strings.h"

#include "localization/language_resources.h"
#include "localization/text_markers.h"
#include "platform/log/log.h"
#include "platform/resources/ini_parser.h"

namespace pw {
namespace {

// The lookup's value after the replacement, or the empty text after logging the lookup's own
// error when no file is open.
template <typename Replace>
std::string Answer(std::optional<std::string> value, std::string_view errorLog, Replace replace) {
    if (!value) {
        Log::Error(errorLog);
        return {};
    }
    return replace(*value);
}

std::string Unchanged(std::string_view text) {
    return std::string(text);
}

}  // namespace

void LocalizedStrings::Open(std::string_view resourceName, std::optional<std::string_view> text) {
    // An empty file goes in first, so both early returns leave the object open with no sections
    // and the texts of an earlier file are gone.
    file_.emplace();
    const std::string name(resourceName);
    if (!text) {
        Log::Error("Language file " + name + " not found; every text will be empty");
        return;
    }
    IniParseResult parsed = ParseIni(*text);
    if (parsed.error) {
        Log::Error("Language file " + name + " is " + parsed.error->Describe() +
                   "; every text will be empty");
        return;
    }
    file_ = std::move(parsed.file);
}

std::optional<std::string> LocalizedStrings::Lookup(std::string_view sectionName) const {
    if (!file_) return std::nullopt;
    // A missing section or key becomes the empty text here, because returning nothing is reserved
    // for "no file open".
    std::string value(file_->Find(sectionName, LANGUAGE_KEY).value_or(std::string_view{}));
    // The warning does not change the answer: a single blank still reaches the caller as a blank.
    if (value.empty() || value == " ")
        Log::Warning(std::string(kMissingLangLogPrefix) + std::string(sectionName) + " -> " +
                     value);
    return value;
}

std::string LocalizedStrings::GetString(std::string_view sectionName) const {
    return Answer(Lookup(sectionName), kGetStringErrorLog, Unchanged);
}

std::string LocalizedStrings::GetStringWithNewLines(std::string_view sectionName) const {
    return Answer(Lookup(sectionName), kGetStringWithNewLinesErrorLog, ReplaceNewLineMarkers);
}

std::string LocalizedStrings::GetStringWithSpaces(std::string_view sectionName) const {
    return Answer(Lookup(sectionName), kGetStringWithSpacesErrorLog, ReplaceSpaceMarkers);
}

std::string LocalizedStrings::GetStringWithNewLinesAndSpaces(std::string_view sectionName) const {
    return Answer(Lookup(sectionName), kGetStringWithNewLinesAndSpacesErrorLog,
                  ReplaceNewLineAndSpaceMarkers);
}

std::string LocalizedStrings::GetRichString(std::string_view sectionName) const {
    // It has no error line of its own; the failure is GetString's.
    return Answer(Lookup(sectionName), kGetStringErrorLog, ReplaceRichLineBreaks);
}

}  // namespace pw
