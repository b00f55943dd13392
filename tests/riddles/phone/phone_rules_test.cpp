// The rotary dial: the release judgement and the dialled number.
#include <gtest/gtest.h>

#include "riddles/phone/phone_rules.h"

namespace pw::riddles {
namespace {

TEST(RotaryDial, ReleaseAtNearOrAwayFromTheStop) {
    // A hole whose stop is 300 degrees round from its rest at 0; snaps after 90 % of it.
    const Vector3 minLimit{0, 0, 0}, maxLimit{0, 0, 300};
    const Vector3Int z{0, 0, 1};
    struct Case {
        const char* what;
        bool holds;
        float angle;
        DialRelease expected;
    };
    const Case cases[] = {
        {"at the stop", true, 299.5f, DialRelease::Picked},
        {"just past the stop", true, 300.8f, DialRelease::Picked},
        {"within the snap range", true, 275, DialRelease::Snap},
        {"short of the snap range", true, 200, DialRelease::NotPicked},
        {"no hole held", false, 300, DialRelease::NotPicked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JudgeDialRelease(c.holds, {0, 0, c.angle}, minLimit, maxLimit, z, 1, 0.9f),
                  c.expected)
            << c.what;
}

TEST(RotaryDial, StopsNearZeroAndWrappedRangesCompareByAngle) {
    const Vector3Int z{0, 0, 1};
    // A stop at 359 is reached at 0.5 (1.5 degrees round), not 358.5 away.
    EXPECT_EQ(JudgeDialRelease(true, {0, 0, 0.5f}, {0, 0, 300}, {0, 0, 359}, z, 2, 0.99f),
              DialRelease::Picked);
    EXPECT_EQ(JudgeDialRelease(true, {0, 0, 5}, {0, 0, 300}, {0, 0, 359}, z, 2, 0.99f),
              DialRelease::NotPicked);
    // A range from 330 round to 30 is 60 degrees, not -300.
    EXPECT_FLOAT_EQ(DialSnapTolerance(330, 30, 0.5f), 30);
    EXPECT_FLOAT_EQ(DialSnapTolerance(0, 300, 0.9f), 30);
}

TEST(RotaryDial, DialledNumberAtTheTargetLength) {
    EXPECT_EQ(JudgeDialledNumber("11", "112"), DialledNumber::Incomplete);
    EXPECT_EQ(JudgeDialledNumber("112", "112"), DialledNumber::Solved);
    EXPECT_EQ(JudgeDialledNumber("113", "112"), DialledNumber::Wrong);
    EXPECT_EQ(JudgeDialledNumber("1123", "112"), DialledNumber::Incomplete);
    EXPECT_EQ(NextDisplayPlace(2, 3), 2);
    EXPECT_EQ(NextDisplayPlace(3, 3), std::nullopt);
    EXPECT_EQ(NextDisplayPlace(-1, 3), std::nullopt);
}

}  // namespace
}  // namespace pw::riddles
