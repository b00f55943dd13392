#pragma once
// Date, time and number texts as the .NET runtime writes them for a culture.
#include <ctime>
#include <string>
#include <string_view>

namespace pw {

// The general date/time ("G") text of the culture: its short date pattern, a space and its
// long time pattern, e.g. "12/23/2026 6:30:00 AM" for "en-US" and "23.12.2026 06:30:00" for
// "de-DE". Names are matched case-insensitively; an unknown name, or "", gives the
// invariant culture's "12/23/2026 06:30:00".
std::string FormatGeneralDateTime(const std::tm& local, std::string_view cultureName);

// The short time ("t") text of the culture, e.g. "6:30 AM" for "en-US", "06:30" for "de-DE"
// and "6:30" for "ru-RU"; an unknown name gives the invariant culture's "06:30".
std::string FormatShortTime(const std::tm& local, std::string_view cultureName);

// A number as the culture writes it by default ("G" with seven significant digits): "0.5" for
// "en-US" and the invariant culture, "0,5" for "de-DE"; an unknown name gives the invariant
// culture's text.
std::string FormatNumber(float value, std::string_view cultureName);

// Whether FormatGeneralDateTime knows the culture ("" is the invariant culture).
bool IsKnownCulture(std::string_view cultureName);

// The culture of a device language and region. The language is an ISO 639-1 code ("pl") or
// the game's language name ("Polish"), the region an ISO 3166 code ("PL"). A region the
// language has no culture for gives the neutral culture of the language ("pl"), an unknown
// language the invariant culture ("").
std::string CultureNameFor(std::string_view language, std::string_view region);

}  // namespace pw
