/*
 * Defines the languages and a table of their names, tied together by position. The table serves
 * the two conversion functions directly and is also turned at compile time into the name and value
 * pairs of EnumNames. Adding a language therefore means editing the enum and the table at the same
 * place.
 */
#pragma once
// The device's system language, as the operating system reports it.
#include <array>
#include <optional>
#include <string_view>

#include "platform/scene/enum_names.h"

namespace pw {

// The values run from 0 without gaps and serve as indexes into kSystemLanguageNames, so Afrikaans
// is 0 and English is 10. Inserting a language shifts every later value.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    // Must stay last, because the size of the name table is computed from it: 43 + 1 = 44 names.
    Unknown
};

// Same order as the enum. One name too many does not compile, but a forgotten one does: the names
// after it move up a place and the last entry is left empty.
inline constexpr std::array<std::string_view, static_cast<size_t>(SystemLanguage::Unknown) + 1>
    kSystemLanguageNames = {"Afrikaans",
                            "Arabic",
                            "Basque",
                            "Belarusian",
                            "Bulgarian",
                            "Catalan",
                            "Chinese",
                            "Czech",
                            "Danish",
                            "Dutch",
                            "English",
                            "Estonian",
                            "Faroese",
                            "Finnish",
                            "French",
                            "German",
                            "Greek",
                            "Hebrew",
                            "Hungarian",
                            "Icelandic",
                            "Indonesian",
                            "Italian",
                            "Japanese",
                            "Korean",
                            "Latvian",
                            "Lithuanian",
                            "Norwegian",
                            "Polish",
                            "Portuguese",
                            "Romanian",
                            "Russian",
                            "SerboCroatian",
                            "Slovak",
                            "Slovenian",
                            "Spanish",
                            "Swedish",
                            "Thai",
                            "Turkish",
                            "Ukrainian",
                            "Vietnamese",
                            "ChineseSimplified",
                            "ChineseTraditional",
                            "Hindi",
                            "Unknown"};

template <>
struct EnumNames<SystemLanguage> {
    // The lambda is called on the spot, so the pairs are built at compile time from the table and
    // no second list has to be kept in step.
    static constexpr auto values = [] {
        std::array<std::pair<std::string_view, SystemLanguage>, kSystemLanguageNames.size()> v{};
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = {kSystemLanguageNames[i], static_cast<SystemLanguage>(i)};
        return v;
    }();
};

// "English", "Polish", ...
std::string_view SystemLanguageName(SystemLanguage language);
// The value with that name (exact, case-sensitive), if any.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

}  // namespace pw
