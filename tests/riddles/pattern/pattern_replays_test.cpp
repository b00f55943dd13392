// The unlock-pattern levels' replays: the solve replay draws the solver's shortest stroke
// with one finger (down on its first dot, a move onto each next one, up); the wrong one
// draws a stroke the rules refuse.
#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "riddles/kit/solver.h"
#include "riddles/pattern/unlock_screen_pattern_controller.h"
#include "riddles/support/level_replay.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class PatternReplays : public EngineTest {
protected:
    PatternReplays() { Resources::SetRoot(PW_SOURCE_DIR "/assets"); }
};

std::string DotPath(riddles::PatternPoint p) {
    return "Pad/Dot" + std::to_string(p.x) + std::to_string(p.y);
}

std::string Stroke(const std::string& level, const riddles::PatternPoints& dots) {
    ReplayText r(level);
    int frame = 20;
    r.Add(frame, "\"type\": \"down\", \"at\": " + ObjectPoint(DotPath(dots.front())));
    for (size_t i = 1; i < dots.size(); ++i)
        r.Add(frame += 4, "\"type\": \"move\", \"at\": " + ObjectPoint(DotPath(dots[i])));
    r.Add(frame + 4, "\"type\": \"up\"");
    return r.Text(60);
}

void PatternLevelReplays(const std::string& level, const riddles::PatternPoints& wrong) {
    SceneLoadResult loaded = SceneLoader::FromBuild(level, 0);
    ASSERT_TRUE(loaded.scene && loaded.errors.empty()) << level;
    const auto* pad =
        loaded.scene->FindByPath("Pad")->GetComponent<UnlockScreenPatternController>();
    const riddles::PatternStrokeRules rules = pad->Rules();
    const auto result = riddles::Solve(rules, rules.Start());
    ASSERT_TRUE(result.solved()) << level;
    ExpectShippedReplay(level + ".solve.json", Stroke(level, result.moves));

    riddles::StrokeState s = rules.Start();
    for (riddles::PatternPoint dot : wrong) {
        auto next = rules.Apply(s, dot);
        ASSERT_TRUE(next) << level << ": the wrong stroke enters a dot it cannot";
        s = *next;
    }
    EXPECT_FALSE(rules.IsSolved(s)) << level << ": the wrong stroke is accepted";
    ExpectShippedReplay(level + ".wrong.json", Stroke(level, wrong));
}

TEST_F(PatternReplays, PatternLevels) {
    // The letter from its far end: the right dots in the wrong order.
    PatternLevelReplays("Lvl31", {{2, 2}, {2, 0}, {0, 2}, {0, 0}});
    // The square round the corners instead of the diamond.
    PatternLevelReplays("Lvl32", {{0, 0}, {0, 2}, {2, 2}, {2, 0}});
    // Round the edge against the clock's hands, closed on the first dot.
    PatternLevelReplays("Lvl33", {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}});
}

}  // namespace
}  // namespace pw
