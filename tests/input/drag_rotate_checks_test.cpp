// The data checks of drag-rotate limits and snaps on broken copies of the shipped dial.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input/drag_rotate_rules.h"
#include "platform/resources/resources.h"
#include "support/engine_fixture.h"
#include "support/scene_edit.h"

namespace pw {
namespace {

TEST(AngleWithinLimit, ReadsRangesAsTheLimitDoes) {
    struct Case {
        float angle, lo, hi;
        bool inside;
    };
    // A lower bound above the upper one means a range through 0: 270..90 holds -45, which reads as
    // 315, but not 180. Whole turns are dropped, so 360 counts as 0. Bounds are inclusive with a
    // little slack, which lets 90.005 and -0.005 pass, and 0..0 holds nothing but 0.
    const Case cases[] = {
        {45, 0, 90, true},     {90, 0, 90, true},      {90.005f, 0, 90, true}, {91, 0, 90, false},
        {-1, 0, 90, false},    {360, 0, 90, true},     {-45, 270, 90, true},   {0, 300, 60, true},
        {180, 270, 90, false}, {299, 300, 60, false},  {60, 300, 60, true},    {0, 0, 0, true},
        {10, 0, 0, false},     {-0.005f, 0, 90, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AngleWithinLimit(c.angle, c.lo, c.hi), c.inside)
            << c.angle << " in " << c.lo << ".." << c.hi;
}

class RotateChecks : public EngineTest {
protected:
    RotateChecks() { Resources::SetRoot(PW_SOURCE_DIR "/assets"); }
    std::vector<std::string> Errors(std::vector<SceneEdit> edits) {
        return ComponentCheckErrors("Lvl5", EditedShippedScene("Lvl5", edits));
    }
};

TEST_F(RotateChecks, BrokenCopiesOfTheDial) {
    using ::testing::ElementsAre;
    using ::testing::IsEmpty;
    // The list lacks its closing bracket so that a case can append a sixth entry, which the
    // messages call snap rotation 5. Expecting a single error also proves that the first five
    // raise none.
    const std::string snaps = "[[0, 0, 270], [0, 0, -45], [0, 0, 0], [0, 0, 45], [0, 0, 90]";
    // The shipped snaps sit inside 270..90, two of them on its bounds.
    EXPECT_THAT(Errors({}), IsEmpty());
    EXPECT_THAT(
        Errors({{"Dial", "DragRotateSnapToRotation", "snapRotations", snaps + ", [0, 0, 180]]"}}),
        ElementsAre("Dial: DragRotateLimit: snap rotation 5 [0, 0, 180] lies outside the "
                    "limit on z ([0, 0, 270] to [0, 0, 90]): the finger can never turn "
                    "it there"));
    // 91 is one degree past the bound, while the 90 already in the list sits on it and passes.
    // Together they pin down where the limit ends.
    EXPECT_THAT(
        Errors({{"Dial", "DragRotateSnapToRotation", "snapRotations", snaps + ", [0, 0, 91]]"}}),
        ElementsAre(::testing::HasSubstr("snap rotation 5 [0, 0, 91] lies outside")));
    // Tilting a snap off an axis the limit holds at 0 is outside too.
    EXPECT_THAT(Errors({{"Dial", "DragRotateSnapToRotation", "snapRotations", "[[20, 0, 0]]"}}),
                ElementsAre(::testing::HasSubstr("outside the limit on x")));
    EXPECT_THAT(Errors({{"Dial", "DragRotateSnapToRotation", "snapRotations", "[]"}}),
                ElementsAre("Dial: DragRotateSnapToRotation: has no snapRotations: there is "
                            "nothing to snap to"));
    // Five rotations have ids 0 to 4, so 5 is the smallest id past the end.
    EXPECT_THAT(Errors({{"Dial", "DragRotateSnapToRotation", "defaultSnapId", "5"}}),
                ElementsAre("Dial: DragRotateSnapToRotation: defaultSnapId 5 is outside the 5 "
                            "snap rotations"));
    EXPECT_THAT(Errors({{"Dial", "DragRotateBase", "", ""}}),
                ElementsAre("Dial: DragRotateLimit: needs a DragRotateBase on the same object: "
                            "nothing would be limited"));
}

}  // namespace
}  // namespace pw
