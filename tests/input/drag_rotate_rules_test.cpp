/*
 * Checks the arithmetic behind dragging and snapping with plain function calls, without a scene or
 * frames. The limit functions take the previous and the wanted angle and return the one to use;
 * the rotary one also carries a flag from call to call. The swipe functions turn finger movement
 * into angles. The snap functions pick the nearest free candidate first and then decide whether it
 * is close enough.
 */
#include <gtest/gtest.h>

#include "input/drag_rotate_rules.h"
#include "input/snap_rules.h"
#include "platform/log/log.h"

namespace pw {
namespace {

TEST(DragRotateRules, LimitAxisTable) {
    struct Case {
        float previous, current, lo, hi, want;
        const char* why;
    };
    // The jump guard works on the clamped value. From 10 to 120, the clamp gives 90, and a step of
    // 80 exceeds 22.5, a quarter of 0..90, so 10 stays; from 80 the step is just 10 and 90 is
    // taken. The range 300..60 spans 120, so its guard is 30.
    const Case cases[] = {
        {10, 120, 0, 90, 10, "clamped to 90, a jump of 80 over a quarter range keeps 10"},
        {80, 120, 0, 90, 90, "clamped to the upper bound"},
        {20, 30, 0, 90, 30, "inside"},
        {10, 370, 0, 90, 10, "370 is 10: the seam does not freeze the dial"},
        {5, -10, 0, 90, 0, "-10 is nearer 0 than 90"},
        {20, 20, 300, 60, 20, "wrapped range: inside"},
        {340, -30, 300, 60, 330, "wrapped range: -30 reads as 330"},
        {300, 200, 300, 60, 300, "outside: 300 is the nearer bound"},
        {60, 170, 300, 60, 60, "outside: 60 is nearer than 300"},
        {330, 330, 300, 60, 330, "the driver's 0..360 value inside a wrapped range"},
        {10, 50, 300, 60, 10, "wrapped jump guard: 40 is over a quarter of 120"},
        {355, 5, 300, 60, 5, "across 0 inside a wrapped range is a small step"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LimitAxis(c.previous, c.current, c.lo, c.hi), c.want, 1e-3f) << c.why;
}

TEST(DragRotateRules, WrappedLimitsOutsideTheTurnWarn) {
    LogCapture log;
    LimitAxis(0, 0, 400, 60);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Euler should be in <0, 360> range"));
}

TEST(DragRotateRules, RotaryDialRule) {
    // The flag lives on between the calls, so their order matters. -175 reads as 185 and sets it,
    // -160 reads as 200 and keeps it, and -55 reads as 305, is cut to 300 and clears it.
    bool maxEnabled = false;
    EXPECT_NEAR(RotaryDialLimitAxis(170, -175, 0, 300, maxEnabled), 185, 1e-3f);
    EXPECT_TRUE(maxEnabled);
    EXPECT_NEAR(RotaryDialLimitAxis(185, -160, 0, 300, maxEnabled), 200, 1e-3f);
    EXPECT_TRUE(maxEnabled);
    EXPECT_NEAR(RotaryDialLimitAxis(290, -55, 0, 300, maxEnabled), 300, 1e-3f);
    EXPECT_FALSE(maxEnabled) << "reaching the maximum ends the seam branch";
    EXPECT_NEAR(RotaryDialLimitAxis(40, 50, 0, 300, maxEnabled), 50, 1e-3f);
    EXPECT_NEAR(RotaryDialLimitAxis(40, 200, 0, 300, maxEnabled), 40, 1e-3f) << "jump guard";
}

TEST(DragRotateRules, SwipeTurnAndFingerAngle) {
    // Pixels times speed times seconds gives degrees, here 10 * 100 * 0.5 = 500, returned as about
    // 8.73 radians. The y axis of -1 flips the -20.
    const Vector2 t = SwipeTurn({10, -20}, 100, 0.5f, {1, -1, 0});
    EXPECT_NEAR(t.x, 10 * 100 * 0.5f * 0.017453292f, 1e-5f);
    EXPECT_NEAR(t.y, 20 * 100 * 0.5f * 0.017453292f, 1e-5f);
    EXPECT_EQ(SwipeTurn({10, 10}, 100, 0.5f, {0, 0, 1}), (Vector2{0, 0}));
    EXPECT_NEAR(DragFingerAngle({0.5f, 0.5f}, {0.5f, 0.4f}), 90, 1e-3f);
    EXPECT_NEAR(DragFingerAngle({0.5f, 0.5f}, {0.6f, 0.5f}), 180, 1e-3f);
}

TEST(DragRotateRules, NearestRotation) {
    EXPECT_EQ(NearestRotationIndex({{0, 0, 0}, {0, 0, 360}}, Quaternion::identity()), 0)
        << "the same rotation twice: the lower index wins";
    // 260 degrees is the same as -100, which is 10 away from -90 and 170 from 90. Comparing the
    // plain numbers would pick 90 instead.
    EXPECT_EQ(
        NearestRotationIndex({{0, 0, 0}, {0, 0, -90}, {0, 0, 90}}, Quaternion::Euler(0, 0, 260)),
        1);
    EXPECT_EQ(NearestRotationIndex({}, Quaternion::identity()), -1);
}

TEST(SnapRules, Choices) {
    struct Case {
        std::vector<SnapCandidate> candidates;
        float snapRange;
        int index;
        bool snaps;
        const char* why;
    };
    const Case cases[] = {
        {{{2, true}, {1, true}, {3, true}}, 1.5f, 1, true, "nearest"},
        {{{1, true}, {1, true}}, 2, 0, true, "a tie keeps the earlier entry"},
        {{{0.5f, false}, {1, true}}, 2, 1, true, "busy or disabled entries are skipped"},
        {{{0.5f, false}, {1, false}}, 2, -1, false, "nothing free: no snap"},
        {{{1, true}}, 1, 0, false, "a range equal to snapRange does not snap"},
        {{}, 1, -1, false, "an empty list chooses nothing"},
    };
    for (const Case& c : cases) {
        const SnapChoice choice = ChooseNearestSnap(c.candidates);
        EXPECT_EQ(choice.index, c.index) << c.why;
        EXPECT_EQ(SnapsWithin(choice, c.snapRange), c.snaps) << c.why;
    }
    // Gaps of 3 and 4 on x and y give 5. The axis of 0 leaves out the gap of 97 on z, and -1
    // counts like 1, but the 2 in the next line does not count.
    EXPECT_FLOAT_EQ(SnapRange({1, 2, 3}, {4, 6, 100}, {1, -1, 0}), 5);
    EXPECT_FLOAT_EQ(SnapRange({1, 2, 3}, {4, 6, 100}, {2, 0, 0}), 0);
}

}  // namespace
}  // namespace pw
