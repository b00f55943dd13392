// The shipped pyramid level: turns carry the top's sliders round, taps move free sliders
// between top and bottom, the riddle's sides follow what the player sees, and broken copies
// of the level are refused by its data check.
#include <cmath>
#include <fstream>
#include <sstream>

#include "input/slider_3d_move_on_click.h"
#include "platform/input/replay_player.h"
#include "platform/scene/transform.h"
#include "riddles/keypads/numbers_changer_controller.h"
#include "riddles/numbers/pyramid_numbers_sum_mechanic.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class PyramidLevel : public ShippedGameTest {
protected:
    // An ASSERT here leaves only Load, not the calling test. The listener counts solves, so a test
    // can tell one raised event from two.
    void Load() {
        PlayScene("Lvl41", 10);
        mech = engine.FindObjectOfType<PyramidNumbersSumMechanic>();
        ASSERT_NE(mech, nullptr);
        mech->OnRiddleSolved.AddListener([this] { ++solved; });
    }
    void PlayText(const std::string& text) {
        ReplayPlayer player;
        // The streamed errors()[0] is evaluated only when loading fails, so an empty error list is
        // not indexed after a successful load.
        ASSERT_TRUE(player.LoadText("t.json", text)) << player.errors()[0];
        player.Attach(engine);
        player.Run(1.0f / 60.0f, 5000);
        ASSERT_FALSE(player.failed());
    }
    void PlayFile(const std::string& name) {
        std::ifstream in(PW_SOURCE_DIR "/replays/" + name);
        std::stringstream text;
        text << in.rdbuf();
        PlayText(text.str());
    }
    // The side a slider's piece is seen at: 0 below the centre, then 1, 2, 3 clockwise.
    static int SeenSide(const PyramidSliders3DData& s) {
        // This reads the world position of the piece, taking the pyramid's centre to be at x = 0,
        // z = 0. It is independent of the stored globalPosition, which makes it a real check on
        // that value.
        const Vector3 p = s.slider3D.get()->moveChildTransform.get()->position();
        const float a = std::atan2(-p.x, -p.z) * 180.0f / 3.14159265f;  // 0 at -z, 90 at -x
        // atan2 gives -180 to 180 degrees, so the quarter can be negative. A piece on +x gives
        // -90, then -1; % 4 keeps it at -1, and adding 4 before the second % 4 gives side 3. A
        // piece on +z gives side 2 whether the angle comes out as 180 or -180.
        return ((static_cast<int>(std::lround(a / 90.0f)) % 4) + 4) % 4;
    }
    void ExpectSidesAsSeen() {
        for (size_t i = 0; i < mech->slidersData.size(); ++i)
            EXPECT_EQ(mech->slidersData[i].globalPosition, SeenSide(mech->slidersData[i]))
                << "slider " << i;
    }
    PyramidNumbersSumMechanic* mech = nullptr;
    int solved = 0;
};

TEST_F(PyramidLevel, SolveReplayReachesBothSumsOnceWithSidesAsSeen) {
    Load();
    ExpectSidesAsSeen();
    // The displays show the sums from the start.
    EXPECT_EQ(mech->pyramidRiddlesSolveData[0].numbersChanger.get()->activeNumber, 7);
    // The sums start at 7 and 0 and the replay must bring them to 12 and 5. Checking both ends
    // shows that the displays follow the moves.
    EXPECT_EQ(mech->pyramidRiddlesSolveData[1].numbersChanger.get()->activeNumber, 0);
    PlayFile("Lvl41.solve.json");
    EXPECT_EQ(solved, 1);
    ExpectSidesAsSeen();
    EXPECT_EQ(mech->pyramidRiddlesSolveData[0].numbersChanger.get()->activeNumber, 12);
    EXPECT_EQ(mech->pyramidRiddlesSolveData[1].numbersChanger.get()->activeNumber, 5);
    // A slide still counted after the replay would show here as a number above 0.
    EXPECT_EQ(mech->movingSliders, 0);
}

TEST_F(PyramidLevel, ASliderSharingItsSideDoesNotMove) {
    Load();
    // Slider 1 (top) and slider 3 (bottom) share side 0: a tap moves neither.
    auto& blocked = mech->slidersData[1];
    // The position is compared exactly afterwards, so even a small shift of the blocked piece
    // fails the test.
    const Vector3 before = blocked.slider3D.get()->moveChildTransform.get()->position();
    // The tap comes at frame 5 and the run goes on to frame 60, so a slide wrongly started would
    // have time to show.
    PlayText(
        R"({"end": 60, "events": [{"frame": 5, "type": "tap", "at": {"object": "SliderPiece1"}}]})");
    EXPECT_TRUE(blocked.isTop);
    EXPECT_EQ(blocked.slider3D.get()->moveChildTransform.get()->position(), before);
    // Slider 4 alone on side 1 goes up, and back down with a second tap.
    PlayText(
        R"({"end": 60, "events": [{"frame": 5, "type": "tap", "at": {"object": "SliderPiece4"}}]})");
    EXPECT_TRUE(mech->slidersData[4].isTop);
    PlayText(
        R"({"end": 60, "events": [{"frame": 5, "type": "tap", "at": {"object": "SliderPiece4"}}]})");
    EXPECT_FALSE(mech->slidersData[4].isTop);
    ExpectSidesAsSeen();
}

TEST_F(PyramidLevel, UnevenTurnsWarnAndSliderCountsStayAtZero) {
    Load();
    // No slide was started, so this end has no matching start. The count must stop at 0 and not
    // fall to -1.
    mech->OnEndSliderMove();
    EXPECT_EQ(mech->movingSliders, 0);
    // The start angle has to be saved before the top is turned, because OnTopRotation measures the
    // turn from it. Here 44 / 90 = 0.4888889, which rounds to 0 sides and is far enough from a
    // whole number to warn.
    mech->SaveStartTopRotation();
    ObjectAt("Top")->transform()->SetLocalEulerAngles({0, 44, 0});
    mech->OnTopRotation();
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Value before round is far from int, old: 0, new: 44, move: "
                             "0.4888889, rounded: 0, level id: 41"));
    EXPECT_EQ(mech->slidersData[0].globalPosition, 3);  // 44 degrees move no side
}

// This test does not use the fixture, so it sets the asset root and creates an engine itself.
TEST(PyramidChecks, BrokenCopiesOfTheLevelAreRefused) {
    Resources::SetRoot(PW_SOURCE_DIR "/assets");
    Engine engine;
    const std::string mech = "Pyramid: PyramidNumbersSumMechanic: ";
    // Builds the JSON for both sums, with the first target on side 0 and the second on side 2.
    // sums(7, 0) asks for exactly what the level shows at the start, so it counts as already
    // reached; sums(40, 5) asks for more on side 0 than the moves can bring there.
    auto sums = [](int first, int second) {
        return "[{\"numbersChanger\": {\"ref\": \"Displays/Side0/Current\", \"component\": "
               "\"NumbersChangerController\"}, \"targetValue\": " +
               std::to_string(first) +
               ", \"globalPositionsToSum\": [0]}, {\"numbersChanger\": {\"ref\": "
               "\"Displays/Side2/Current\", \"component\": \"NumbersChangerController\"}, "
               "\"targetValue\": " +
               std::to_string(second) + ", \"globalPositionsToSum\": [2]}]";
    };
    // An edit names the object, the component, the field and its new JSON value; the error is the
    // full text expected from the check.
    struct Case {
        SceneEdit edit;
        std::string error;
    };
    const Case cases[] = {
        {{"Pyramid", "PyramidNumbersSumMechanic", "globalPositionRotationStep", "100"},
         mech + "globalPositionRotationStep 100 is not 360 / 4"},
        {{"Pyramid", "PyramidNumbersSumMechanic", "possiblePositionsCount", "1"},
         mech + "possiblePositionsCount must be at least 2"},
        {{"Pyramid", "PyramidNumbersSumMechanic", "pyramidRiddlesSolveData", sums(7, 0)},
         mech + "the sums are reached at the start"},
        {{"Pyramid", "PyramidNumbersSumMechanic", "pyramidRiddlesSolveData", sums(40, 5)},
         mech + "unsolvable from the scene data: no solution"},
        {{"Pyramid", "PyramidNumbersSumMechanic", "pyramidRiddlesSolveData", "[]"},
         mech + "no sums to reach: the riddle could never end"},
    };
    // Each case edits a fresh copy of the shipped scene, so changes do not add up. The expected
    // error must match one entry completely, but other errors may stand beside it.
    for (const Case& c : cases) {
        auto errors = ComponentCheckErrors("Lvl41", EditedShippedScene("Lvl41", {c.edit}));
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end())
            << c.error << "\n got " << testing::PrintToString(errors);
    }
    // A slider placed on a side the pyramid does not have.
    std::string text = EditedShippedScene("Lvl41", {});
    // The first match in the scene text belongs to slider 0, which starts at side 3; the expected
    // error names that slider.
    const std::string first = "\"globalPosition\": 3,";
    // Without this stop, a missing match would pass npos to replace, which throws.
    ASSERT_NE(text.find(first), std::string::npos);
    text.replace(text.find(first), first.size(), "\"globalPosition\": 7,");
    auto errors = ComponentCheckErrors("Lvl41", text);
    EXPECT_NE(std::find(errors.begin(), errors.end(), mech + "slider 0 is at side 7, outside 0..3"),
              errors.end())
        << testing::PrintToString(errors);
}

}  // namespace
}  // namespace pw
