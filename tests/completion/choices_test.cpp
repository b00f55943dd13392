// Choice sequences: the pure steps as tables, and the components' events for the cases a
// player meets (a wrong step resets, a full wrong pick list starts over, nothing to test).
#include <gtest/gtest.h>

#include "completion/choices_rules.h"
#include "completion/choices_sequences.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

TEST(ChoicesRules, StepByStepRightWrongAndCompleted) {
    using O = ChoiceOutcome;
    struct Case {
        std::vector<int> choices;
        std::vector<O> outcomes;
    } cases[] = {
        {{3, 1, 2}, {O::Right, O::Right, O::Completed}},
        {{3, 1, 5, 3}, {O::Right, O::Right, O::Wrong, O::Right}},  // tested against 3 again
        {{1}, {O::Wrong}},
        {{3, 1, 2, 3}, {O::Right, O::Right, O::Completed, O::Right}},  // starts over after
    };
    for (const Case& c : cases) {
        int curId = 0;
        std::vector<O> got;
        for (int id : c.choices) got.push_back(StepChoice({3, 1, 2}, curId, id));
        EXPECT_EQ(got, c.outcomes) << ::testing::PrintToString(c.choices);
    }
    int outside = 7;  // left outside the list by scene data
    EXPECT_EQ(StepChoice({3, 1, 2}, outside, 3), O::Right);
    int curId = 0;
    EXPECT_EQ(StepChoice({}, curId, 3), O::Ignored);
}

TEST(ChoicesRules, CheckedAtTheEndComparesOnlyAFullList) {
    using O = ChoiceOutcome;
    std::vector<int> picked;
    EXPECT_EQ(PickChoice({1, 2}, picked, 2, true), O::Right);
    EXPECT_EQ(PickChoice({1, 2}, picked, 1, true), O::Wrong);
    EXPECT_EQ(picked, (std::vector<int>{2, 1}));  // kept until the next choice
    EXPECT_EQ(PickChoice({1, 2}, picked, 1, true), O::Right);
    EXPECT_EQ(picked, (std::vector<int>{1}));
    EXPECT_EQ(PickChoice({1, 2}, picked, 2, true), O::Completed);
    picked.clear();
    PickChoice({1, 2}, picked, 2, false);
    EXPECT_EQ(PickChoice({1, 2}, picked, 1, false), O::Right);  // no check asked for
    EXPECT_EQ(PickChoice({}, picked, 1, true), O::Ignored);
}

class ChoicesComponents : public EngineTest {};

TEST_F(ChoicesComponents, AWrongStepRaisesTheFirstEntrysWrongEventAndResetsAll) {
    GameObject* o = GameObject::Create("Riddle");
    auto* c = o->AddComponent<ChoicesSequences>();
    c->choicesSequences.Add();
    auto& seq = c->choicesSequences[0];
    for (int v : {3, 1, 2}) seq.sequenceValues.Add().targetValue = v;
    std::string log;
    seq.sequenceValues[0].OnWrongEventValue.AddListener(
        [&](int id) { log += "wrong" + std::to_string(id) + " "; });
    seq.sequenceValues[1].OnCorrectEventValue.AddListener([&] { log += "right1 "; });
    seq.OnSequenceResetEvent.AddListener([&] { log += "reset "; });
    seq.OnSequenceCompletedEvent.AddListener([&] { log += "done "; });
    c->OnAllSequenceResetEvent.AddListener([&] { log += "all "; });
    for (int id : {3, 1, 5, 3, 1, 2}) c->MakeChoice(id);
    EXPECT_EQ(log, "right1 wrong5 reset all right1 done ");
    EXPECT_EQ(c->curSequenceId, 1);
    c->MakeChoice(3);  // after the last sequence: ignored
    EXPECT_EQ(log, "right1 wrong5 reset all right1 done ");

    // No sequences at all: the choice is ignored, not an index into nothing.
    auto* empty = GameObject::Create("Empty")->AddComponent<ChoicesSequences>();
    empty->MakeChoice(1);
    EXPECT_EQ(empty->curSequenceId, 0);
}

}  // namespace
}  // namespace pw
