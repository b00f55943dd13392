// The nucleus spawner: one particle per interval on its sphere, never more than its cap at
// once (the oldest go first), and an interval of 0 or less is a data error.
#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/transform.h"
#include "riddles/nucleus/nucleon.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class NucleonSpawnerTest : public EngineTest {
protected:
    NucleonSpawnerTest() {
        Resources::SetRoot(PW_SOURCE_DIR "/assets");
        spawner = GameObject::Create("Nucleus")->AddComponent<NucleonSpawner>();
        spawner->timeBetweenSpawns = 0.1f;
        spawner->spawnDistance = 2;
        spawner->maxNucleons = 4;
        // Any template does for the spawner; this one is small and ships.
        spawner->nucleonTemplates = {AssetPath{"Riddles/CableSpark"}};
    }
    int Spawned() {
        int n = 0;
        for (const auto& root : scene->roots()) n += root->name == "CableSpark";
        return n;
    }
    NucleonSpawner* spawner = nullptr;
};

TEST_F(NucleonSpawnerTest, SpawnsOnItsSphereOnePerIntervalUpToItsCap) {
    Frames(21);  // 0.35 s: three intervals
    EXPECT_EQ(Spawned(), 3);
    for (const auto& root : scene->roots()) {
        if (root->name == "CableSpark") {
            EXPECT_NEAR(root->transform()->position().magnitude(), 2, 1e-3f);
        }
    }
    Frames(120);
    EXPECT_EQ(Spawned(), 4);
}

TEST_F(NucleonSpawnerTest, ANonPositiveIntervalIsADataError) {
    spawner->timeBetweenSpawns = 0;
    const CheckReport r = RunComponentChecks(*scene);
    ASSERT_FALSE(r.errors().empty());
    EXPECT_NE(r.errors()[0].message.find("timeBetweenSpawns must be above 0"), std::string::npos);
    Frames(10);
    EXPECT_EQ(Spawned(), 0);
}

}  // namespace
}  // namespace pw
