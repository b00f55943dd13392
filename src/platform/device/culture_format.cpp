/*
 * Writes dates, times and numbers by looking up a culture in a fixed table and applying its
 * patterns or decimal separator. The formatting functions share FindCulture and fall back to the
 * table's first entry when the name is unknown. AppendPattern interprets the date and time
 * patterns one run of equal letters at a time. CultureNameFor works the other way round, turning a
 * language and region into a name that the table contains.
 */
#include "platform/device/culture_format.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace pw {
namespace {

// One row of the culture table. The invariant culture must stay the first row, because the
// formatting functions use index 0 as their fallback.
struct Culture {
    std::string_view name;
    std::string_view shortDate;
    std::string_view longTime;
    std::string_view shortTime;
    char decimalSeparator;
};

// The patterns and decimal separators of the cultures the game is played in. A neutral culture
// ("pt") has the patterns of its main culture ("pt-BR").
constexpr std::array kCultures = {
    Culture{"", "MM/dd/yyyy", "HH:mm:ss", "HH:mm", '.'},
    Culture{"en", "M/d/yyyy", "h:mm:ss tt", "h:mm tt", '.'},
    Culture{"en-US", "M/d/yyyy", "h:mm:ss tt", "h:mm tt", '.'},
    Culture{"en-GB", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", '.'},
    Culture{"de", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", ','},
    Culture{"de-DE", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", ','},
    Culture{"fr", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", ','},
    Culture{"fr-FR", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", ','},
    Culture{"es", "dd/MM/yyyy", "H:mm:ss", "H:mm", ','},
    Culture{"es-ES", "dd/MM/yyyy", "H:mm:ss", "H:mm", ','},
    Culture{"pt", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", ','},
    Culture{"pt-BR", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", ','},
    Culture{"pt-PT", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", ','},
    Culture{"ru", "dd.MM.yyyy", "H:mm:ss", "H:mm", ','},
    Culture{"ru-RU", "dd.MM.yyyy", "H:mm:ss", "H:mm", ','},
    Culture{"pl", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", ','},
    Culture{"pl-PL", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", ','},
};

struct Language {
    std::string_view code;
    std::string_view name;
};

// Each code here needs a neutral row of the same name in kCultures, since CultureNameFor returns
// the bare code when no regional culture matches.
constexpr std::array kLanguages = {
    Language{"en", "English"}, Language{"de", "German"},     Language{"fr", "French"},
    Language{"es", "Spanish"}, Language{"pt", "Portuguese"}, Language{"ru", "Russian"},
    Language{"pl", "Polish"},
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values, so a char is made unsigned before the
        // call.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Returns null for an unknown name, which lets IsKnownCulture tell it apart from the invariant
// culture, whose name is "".
const Culture* FindCulture(std::string_view name) {
    for (const auto& culture : kCultures) {
        if (EqualsIgnoreCase(culture.name, name)) return &culture;
    }
    return nullptr;
}

// Width is a minimum number of digits and leaves out the sign: 7 at width 2 gives "07", -7 gives
// "-07", and 2026 is never shortened.
void AppendNumber(std::string& out, long value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
    out += digits;
}

// Applies the custom format letters the patterns above use.
void AppendPattern(std::string& out, std::string_view pattern, const std::tm& t) {
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        // The length of a run selects zero padding: for 5 March 2026, "M/d/yyyy" gives "3/5/2026"
        // and "dd.MM.yyyy" gives "05.03.2026".
        const int width = run >= 2 ? 2 : 1;
        switch (c) {
            case 'd':
                AppendNumber(out, t.tm_mday, width);
                break;
            case 'M':
                AppendNumber(out, t.tm_mon + 1, width);
                break;
            case 'y':
                // Three or more letters write the full year, padded to the run's length; one or
                // two write only its last two digits, so 2026 gives "26".
                if (run >= 3) {
                    AppendNumber(out, t.tm_year + 1900L, static_cast<int>(run));
                } else {
                    AppendNumber(out, (t.tm_year + 1900L) % 100, width);
                }
                break;
            case 'H':
                AppendNumber(out, t.tm_hour, width);
                break;
            case 'h':
                // The 12-hour clock has no hour 0: hours 0 and 12 both give 12, and 13 gives 1.
                AppendNumber(out, t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12, width);
                break;
            case 'm':
                AppendNumber(out, t.tm_min, width);
                break;
            case 's':
                AppendNumber(out, t.tm_sec, width);
                break;
            case 't': {
                const std::string_view designator = t.tm_hour < 12 ? "AM" : "PM";
                out += run >= 2 ? designator : designator.substr(0, 1);
                break;
            }
            default:
                // Separators such as '/', ':' and spaces have no case of their own and are copied
                // as they are.
                out.append(run, c);
                break;
        }
        i += run;
    }
}

}  // namespace

std::string FormatGeneralDateTime(const std::tm& local, std::string_view cultureName) {
    const Culture* culture = FindCulture(cultureName);
    if (!culture) culture = &kCultures[0];
    std::string out;
    out.reserve(24);
    AppendPattern(out, culture->shortDate, local);
    out += ' ';
    AppendPattern(out, culture->longTime, local);
    return out;
}

std::string FormatShortTime(const std::tm& local, std::string_view cultureName) {
    const Culture* culture = FindCulture(cultureName);
    if (!culture) culture = &kCultures[0];
    std::string out;
    AppendPattern(out, culture->shortTime, local);
    return out;
}

std::string FormatNumber(float value, std::string_view cultureName) {
    const Culture* culture = FindCulture(cultureName);
    if (!culture) culture = &kCultures[0];
    char buf[32];
    // Seven significant digits hide the error of widening a float: 0.1f is written "0.1", not
    // "0.10000000149".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    std::string out = buf;
    for (char& c : out) {
        if (c == '.') c = culture->decimalSeparator;
        if (c == 'e') c = 'E';  // "1E+07", as the runtime writes an exponent
    }
    return out;
}

bool IsKnownCulture(std::string_view cultureName) {
    return FindCulture(cultureName) != nullptr;
}

// Accepts a code or an English name in any letter case and returns the table's own spelling:
// "Portuguese" with "pt" gives "pt-PT". "Polish" with "US" finds no "pl-US" and gives "pl".
std::string CultureNameFor(std::string_view language, std::string_view region) {
    const Language* found = nullptr;
    for (const auto& l : kLanguages) {
        if (EqualsIgnoreCase(l.code, language) || EqualsIgnoreCase(l.name, language)) found = &l;
    }
    if (!found) return "";
    std::string name(found->code);
    if (!region.empty()) {
        if (const Culture* culture = FindCulture(name + "-" + std::string(region))) {
            return std::string(culture->name);
        }
    }
    return name;
}

}  // namespace pw
