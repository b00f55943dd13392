// The shipped pyramid level: turns carry the top's sliders round, taps move free sliders
// between top and bottom, the riddle's sides follow what the player sees, and broken copies
// of the level are refused by its data check.
#include <cmath>
#include <fstream>
#include <sstream>

#include "input/slider_3d_move_on_click.h"
#include "platform/input/replay_player.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "riddles/keypads/numbers_changer_controller.h"
#include "riddles/numbers/pyramid_numbers_sum_mechanic.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class PyramidLevel : public ShippedGameTest {
protected:
    void Load() {
        PlayScene("Lvl41", 10);
        mech = engine.FindObjectOfType<PyramidNumbersSumMechanic>();
        ASSERT_NE(mech, nullptr);
        mech->OnRiddleSolved.AddListener([this] { ++solved; });
    }
    void PlayText(const std::string& text) {
        ReplayPlayer player;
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
        const Vector3 p = s.slider3D.get()->moveChildTransform.get()->position();
        const float a = std::atan2(-p.x, -p.z) * 180.0f / 3.14159265f;  // 0 at -z, 90 at -x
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
    EXPECT_EQ(mech->pyramidRiddlesSolveData[1].numbersChanger.get()->activeNumber, 0);
    PlayFile("Lvl41.solve.json");
    EXPECT_EQ(solved, 1);
    ExpectSidesAsSeen();
    EXPECT_EQ(mech->pyramidRiddlesSolveData[0].numbersChanger.get()->activeNumber, 12);
    EXPECT_EQ(mech->pyramidRiddlesSolveData[1].numbersChanger.get()->activeNumber, 5);
    EXPECT_EQ(mech->movingSliders, 0);
}

TEST_F(PyramidLevel, ASliderSharingItsSideDoesNotMove) {
    Load();
    // Slider 1 (top) and slider 3 (bottom) share side 0: a tap moves neither.
    auto& blocked = mech->slidersData[1];
    const Vector3 before = blocked.slider3D.get()->moveChildTransform.get()->position();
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
    mech->OnEndSliderMove();
    EXPECT_EQ(mech->movingSliders, 0);
    mech->SaveStartTopRotation();
    ObjectAt("Top")->transform()->SetLocalEulerAngles({0, 44, 0});
    mech->OnTopRotation();
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Value before round is far from int, old: 0, new: 44, move: "
                             "0.4888889, rounded: 0, level id: 41"));
    EXPECT_EQ(mech->slidersData[0].globalPosition, 3);  // 44 degrees move no side
}

TEST(PyramidChecks, BrokenCopiesOfTheLevelAreRefused) {
    Resources::SetRoot(PW_SOURCE_DIR "/assets");
    Engine engine;
    const std::string shipped = *Resources::ReadFile("scenes/Lvl41.json");
    struct Case {
        std::vector<std::pair<std::string, std::string>> edits;
        std::string error;
    };
    const Case cases[] = {
        {{{"\"globalPositionRotationStep\": 90", "\"globalPositionRotationStep\": 100"}},
         "globalPositionRotationStep 100 is not 360 / 4"},
        {{{"\"globalPosition\": 3,", "\"globalPosition\": 7,"}},
         "slider 0 is at side 7, outside 0..3"},
        {{{"\"targetValue\": 12", "\"targetValue\": 7"},
          {"\"targetValue\": 5", "\"targetValue\": 0"}},
         "the sums are reached at the start"},
        {{{"\"targetValue\": 12", "\"targetValue\": 40"}},
         "unsolvable from the scene data: no solution"},
    };
    for (const Case& c : cases) {
        std::string text = shipped;
        for (auto& [from, to] : c.edits) {
            const size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        SceneLoadResult r = SceneLoader::FromText("scenes/Lvl41.json", text, 1);
        ASSERT_TRUE(r.errors.empty()) << r.errors[0].text();
        const CheckReport report = RunComponentChecks(*r.scene);
        std::vector<std::string> errors;
        for (auto& e : report.errors()) errors.push_back(e.message);
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end())
            << c.error << "\n got " << testing::PrintToString(errors);
        EXPECT_TRUE(report.proofs().empty());
    }
}

}  // namespace
}  // namespace pw
