// The balance scale level: its replays are the placement the check finds, each weight
// dragged onto the plate of its arm; the wrong one leaves the last weight off.
#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "riddles/cups_scales/weigth_scale.h"
#include "riddles/kit/replay_gestures.h"
#include "riddles/support/level_replay.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Loads the built scene, asks the placement search for a balance with the scale's own weights and
// free places, and turns the answer into drag gestures. Those gestures become two replay scripts,
// each held against the shipped file of its name. A change to the level's weights or places, or to
// which balance the search finds first, can therefore change the expected replays.
class ScaleLevel : public EngineTest {
protected:
    ScaleLevel() { Resources::SetRoot(PW_SOURCE_DIR "/assets"); }
};

TEST_F(ScaleLevel, ReplaysPlaceTheBalancingWeights) {
    SceneLoadResult loaded = SceneLoader::FromBuild("Lvl51", 0);
    ASSERT_TRUE(loaded.scene && loaded.errors.empty());
    const auto* scale = loaded.scene->FindByPath("Scale")->GetComponent<WeigthScaleController>();
    int left = 0, right = 0;
    const auto weights = scale->Weights(left, right);
    auto placement = riddles::FindBalancedPlacement(weights, left, right);
    ASSERT_TRUE(placement);
    // Names are matched to the placement by index, so they must stand in the order in which
    // Weights() lists the weights. The size check guards the count, not the order.
    const std::vector<std::string> names = {"Weight1", "Weight2", "Weight4", "Weight7"};
    ASSERT_EQ(placement->size(), names.size());
    std::vector<std::pair<std::string, std::string>> drags;
    for (size_t i = 0; i < names.size(); ++i) {
        if ((*placement)[i] == riddles::ScaleSide::Off) continue;
        const char* arm = (*placement)[i] == riddles::ScaleSide::Left ? "LeftArm" : "RightArm";
        drags.emplace_back("Weights/" + names[i], std::string("Scale/Pivot/") + arm + "/Slot");
    }
    auto script = [&](size_t count) {
        riddles::ReplayScript s;
        for (size_t i = 0; i < count; ++i) s.Drag({drags[i].first}, {drags[i].second, 0, 40});
        return s.ToJson("Lvl51");
    };
    ExpectShippedReplay("Lvl51.solve.json", script(drags.size()));
    // A balance needs weight on both arms, so there are at least two drags and the subtraction
    // cannot wrap below zero.
    ExpectShippedReplay("Lvl51.wrong.json", script(drags.size() - 1));
}

}  // namespace
}  // namespace pw
