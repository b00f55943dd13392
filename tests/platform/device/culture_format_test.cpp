/*
 * Checks how a date and time is written out for a culture name, and how a language and region pair
 * is turned into such a name. Tables of cases drive both tests, and a failing row prints its
 * input. Unknown names are part of the contract: formatting still returns text for them, and the
 * name lookup answers with an empty string.
 */
#include "platform/device/culture_format.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Converts calendar numbers to the counting std::tm uses, years from 1900 and months from 0:
// December 2026 is stored as tm_year 126 and tm_mon 11. The weekday and day of the year stay 0.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(CultureFormat, GeneralDateTimeOfEachCulture) {
    struct Case {
        const char* culture;
        const char* morning;  // 2026-12-23 06:30:00
        const char* evening;  // 2026-01-05 18:07:09
    };
    // Day 23 cannot be read as a month, so the morning column pins the field order; 5 January pins
    // the zero padding. Letter case does not matter (PL-pl), and an unknown name gets month first,
    // padded, on a 24-hour clock.
    const Case cases[] = {
        {"en-US", "12/23/2026 6:30:00 AM", "1/5/2026 6:07:09 PM"},
        {"en", "12/23/2026 6:30:00 AM", "1/5/2026 6:07:09 PM"},
        {"en-GB", "23/12/2026 06:30:00", "05/01/2026 18:07:09"},
        {"de-DE", "23.12.2026 06:30:00", "05.01.2026 18:07:09"},
        {"fr-FR", "23/12/2026 06:30:00", "05/01/2026 18:07:09"},
        {"es-ES", "23/12/2026 6:30:00", "05/01/2026 18:07:09"},
        {"pt-BR", "23/12/2026 06:30:00", "05/01/2026 18:07:09"},
        {"pt-PT", "23/12/2026 06:30:00", "05/01/2026 18:07:09"},
        {"ru-RU", "23.12.2026 6:30:00", "05.01.2026 18:07:09"},
        {"pl-PL", "23.12.2026 06:30:00", "05.01.2026 18:07:09"},
        {"PL-pl", "23.12.2026 06:30:00", "05.01.2026 18:07:09"},
        {"", "12/23/2026 06:30:00", "01/05/2026 18:07:09"},
        {"xx-YY", "12/23/2026 06:30:00", "01/05/2026 18:07:09"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneralDateTime(At(2026, 12, 23, 6, 30, 0), c.culture), c.morning)
            << c.culture;
        EXPECT_EQ(FormatGeneralDateTime(At(2026, 1, 5, 18, 7, 9), c.culture), c.evening)
            << c.culture;
    }
    // Midnight and noon on the 12-hour clock.
    EXPECT_EQ(FormatGeneralDateTime(At(2026, 3, 1, 0, 0, 0), "en-US"), "3/1/2026 12:00:00 AM");
    EXPECT_EQ(FormatGeneralDateTime(At(2026, 3, 1, 12, 0, 0), "en-US"), "3/1/2026 12:00:00 PM");
    // Formatting accepts unknown names too, so only this check tells them apart.
    EXPECT_TRUE(IsKnownCulture("ru-ru"));
    EXPECT_FALSE(IsKnownCulture("xx-YY"));
}

TEST(CultureFormat, CultureOfLanguageAndRegion) {
    struct Case {
        const char* language;
        const char* region;
        const char* culture;
    };
    // A region with no entry of its own falls back to the bare language, as German with AT gives
    // de.
    const Case cases[] = {
        {"en", "US", "en-US"},      {"English", "GB", "en-GB"}, {"english", "gb", "en-GB"},
        {"Polish", "PL", "pl-PL"},  {"pt", "PT", "pt-PT"},      {"Portuguese", "BR", "pt-BR"},
        {"German", "AT", "de"},     {"Russian", "", "ru"},      {"French", "FR", "fr-FR"},
        {"Spanish", "ES", "es-ES"}, {"Japanese", "JP", ""},     {"", "US", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CultureNameFor(c.language, c.region), c.culture) << c.language << "/" << c.region;
    }
}

}  // namespace
}  // namespace pw
