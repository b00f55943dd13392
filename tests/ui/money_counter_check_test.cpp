// The coin counter's step count sizes what it allocates: the data check refuses counts
// beyond a sane limit, before a player's game would try to allocate them.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

using MoneyCounterCheck = EngineTest;

TEST_F(MoneyCounterCheck, StepCountOutsideTheLimitIsACheckError) {
    struct Case {
        const char* steps;
        bool error;
    } cases[] = {{"30", false},  {"0", false}, {"1000", false},
                 {"1001", true}, {"-1", true}, {"2147483647", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        auto r = SceneLoader::FromText(
            "scenes/S.json",
            std::string(R"({ "name": "S", "objects": [ { "name": "Counter", "components": [
                { "type": "MoneyButtonController", "targetAnimationSteps": )") +
                c.steps + "} ] } ] }",
            1);
        ASSERT_TRUE(r.errors.empty());
        const CheckReport report = RunComponentChecks(*r.scene);
        ASSERT_EQ(report.errors().size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(report.errors()[0].message,
                      "targetAnimationSteps " + std::string(c.steps) + " is outside 0..1000");
        }
    }
}

}  // namespace
}  // namespace pw
