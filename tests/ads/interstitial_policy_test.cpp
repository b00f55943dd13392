#include <gtest/gtest.h>

#include "levels/level_flow_rules.h"

namespace pw {
namespace {

// Whether a level end shows an interstitial, by completed levels, with the raw flag set
// (the ads countdown ran out) unless a case says otherwise.
TEST(InterstitialPolicy, Table) {
    struct Case {
        bool adsDisabled;
        int completed, first, frequency;
        bool raw, shown;
    } cases[] = {
        {false, 1, 5, 10, true, true},  // the first level end may show one
        {false, 4, 5, 10, true, true},
        {false, 5, 5, 10, true, false},  // the review level
        {false, 6, 5, 10, true, true},
        {false, 14, 5, 10, true, true},
        {false, 15, 5, 10, true, false},
        {false, 25, 5, 10, true, false},
        {false, 6, 5, 10, false, false},  // not due yet
        {true, 6, 5, 10, true, false},    // ads disabled
        {true, 1, 5, 10, true, false},
        {false, 5, 5, 0, true, false},  // frequency 0: only the first review level
        {false, 6, 5, 0, true, true},
        {false, 15, 5, 0, true, true},
        {false, 4, 5, -1, true, true},  // frequency -1: every level from the first on
        {false, 5, 5, -1, true, false},
        {false, 9, 5, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.completed) + " freq " + std::to_string(c.frequency));
        EXPECT_EQ(ShowAdOnLevelEnd(c.adsDisabled, c.completed, c.first, c.frequency, c.raw),
                  c.shown);
    }
}

}  // namespace
}  // namespace pw
