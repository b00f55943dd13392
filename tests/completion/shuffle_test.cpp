/*
 * Checks the number ranges that feed the shufflers, then the shufflers themselves on small scenes.
 * Results that depend on chance are sorted before they are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "completion/shuffle_objects.h"
#include "completion/shuffle_rules.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// The step is a positive size and the direction comes from start and stop: 90 to 0 by 30 gives 90,
// 60, 30. A zero or negative step or an infinite end gives an empty list.
TEST(ShuffleRules, RangesRunTowardsStopAndLeaveItOut) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float start, stop, step;
        std::vector<float> values;
    } cases[] = {
        {0, 90, 30, {0, 30, 60}},
        {90, 0, 30, {90, 60, 30}},
        {5, 5, 1, {}},
        {0, 1, 0.1f, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}},  // no drift
        {0, 90, 0, {}},  // "Step has to be >0"
        {0, 90, -30, {}},
        {0, inf, 1, {}},  // would never end
    };
    for (const Case& c : cases) {
        const auto got = GenerateListWithNumbersInRange(c.start, c.stop, c.step);
        // An assertion that ends the test, because the loop below would otherwise read past the
        // expected values.
        ASSERT_EQ(got.size(), c.values.size()) << c.start << ".." << c.stop << " by " << c.step;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.values[i], 1e-4f);
    }
    // A tiny step over a wide range is capped.
    EXPECT_EQ(GenerateListWithNumbersInRange(0, 1e9f, 1e-3f).size(), size_t(kMaxRangeValues));
}

class Shufflers : public EngineTest {};

TEST_F(Shufflers, RotationsWithoutRepeatsUseEachValueOnceAndRunOut) {
    auto* s = GameObject::Create("Shuffler")->AddComponent<ShuffleObjectsRotation>();
    s->shuffleData.noRepeats = true;
    s->shuffleData.minRotation = 0;
    s->shuffleData.maxRotation = 360;
    s->shuffleData.rotationStepDegrees = 90;
    // The range gives 0, 90, 180 and 270, with 360 left out. Excluding 0 leaves three values for
    // four objects, so the last object gets none and keeps its rotation.
    s->shuffleData.excludeRotation = {0};
    s->shuffleData.rotationAxis = {0, 0, 1};
    std::vector<Transform*> objects;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(GameObject::Create("O" + std::to_string(i))->transform());
        s->shuffleData.objectsToShuffle.push_back(objects.back());
    }
    s->Shuffle();
    std::vector<int> turns;
    // Rounded before the conversion, since an angle of 89.9999 would otherwise be cut to 89.
    for (int i = 0; i < 3; ++i)
        turns.push_back(int(std::lround(objects[size_t(i)]->localEulerAngles().z)) % 360);
    std::sort(turns.begin(), turns.end());
    EXPECT_EQ(turns, (std::vector<int>{90, 180, 270}));
    EXPECT_NEAR(objects[3]->localEulerAngles().z, 0, 1e-3f);  // the pool ran out
}

TEST_F(Shufflers, AnElementWithNothingToChooseFromStaysWhereItIs) {
    auto* s = GameObject::Create("Shuffler")->AddComponent<ShuffleObjectsPositionListed>();
    Transform* t = GameObject::Create("O")->transform();
    t->SetLocalPosition({1, 2, 3});
    // All axes are on, so only the empty list of positions can be what keeps the object still.
    s->shuffleData.positionAxis = {1, 1, 1};
    s->shuffleData.elements.push_back({t, {}});
    s->Shuffle();
    EXPECT_EQ(t->localPosition(), (Vector3{1, 2, 3}));
    s->shuffleData.elements[0].possiblePositions = {{7, 8, 9}};
    // With y switched off, the object takes 7 and 9 from the listed position and keeps its own y
    // of 2.
    s->shuffleData.positionAxis = {1, 0, 1};
    s->Shuffle();
    EXPECT_EQ(t->localPosition(), (Vector3{7, 2, 9}));
}

}  // namespace
}  // namespace pw
