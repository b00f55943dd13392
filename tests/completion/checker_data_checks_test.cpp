// Data checks of the checkers that scene data can leave unusable.
#include <gtest/gtest.h>

#include "completion/choices_sequences.h"
#include "completion/match_rotation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_checks.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class CheckerChecks : public EngineTest {
protected:
    // Flattens report entries to "component: message", so one comparison checks which component
    // complained, what it said and how many entries there are.
    static std::vector<std::string> Messages(const std::vector<CheckReport::Entry>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.component + ": " + e.message);
        return out;
    }
};

// Both components are left exactly as created. The rotation checker only warns, since it still
// runs but cannot match, while an empty sequence list is an error.
TEST_F(CheckerChecks, AnUnsetToleranceWarnsAndNoSequencesIsAnError) {
    GameObject::Create("Quaternion")->AddComponent<MatchRotationWithAngleQuaternion>();
    GameObject::Create("Choices")->AddComponent<ChoicesSequences>();
    // The checks go over the whole scene, so one run covers both objects; warnings and errors are
    // kept in separate lists.
    const CheckReport report = RunComponentChecks(*scene);
    EXPECT_EQ(
        Messages(report.warnings()),
        std::vector<std::string>{
            "MatchRotationWithAngleQuaternion: maxVectorDiff is not above 0: it never matches"});
    EXPECT_EQ(Messages(report.errors()),
              std::vector<std::string>{"ChoicesSequences: choicesSequences is empty"});
}

}  // namespace
}  // namespace pw
