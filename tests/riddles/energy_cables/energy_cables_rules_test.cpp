// Pouring energy between batteries as pure rules: amounts, refusals and the solver on them.
#include <gtest/gtest.h>

#include "riddles/energy_cables/energy_cables_rules.h"
#include "riddles/kit/solver.h"

namespace pw::riddles {
namespace {

// Batteries of 8 (full), 5 and 3 (empty), every pair allowed, the 5 to end with 4.
EnergyRules EightFiveThree() {
    EnergyRules r;
    r.capacities = {8, 5, 3};
    r.allowed = {{1, 2}, {0, 2}, {0, 1}};
    r.target = 1;
    r.targetValue = 4;
    return r;
}

TEST(EnergyRules, TransfersUntilSourceEmptyOrDestinationFull) {
    const EnergyRules rules = EightFiveThree();
    struct Case {
        std::vector<int> before;
        EnergyMove move;
        std::optional<std::vector<int>> after;
    } cases[] = {
        {{8, 0, 0}, {0, 1}, std::vector<int>{3, 5, 0}},  // stops at the destination's capacity
        {{3, 5, 0}, {1, 2}, std::vector<int>{3, 2, 3}},
        {{6, 0, 2}, {2, 1}, std::vector<int>{6, 2, 0}},  // stops when the source is empty
        {{3, 5, 0}, {0, 1}, std::nullopt},               // into a full battery
        {{0, 5, 3}, {0, 1}, std::nullopt},               // out of an empty one
        {{8, 0, 0}, {0, 7}, std::nullopt},               // no such battery
    };
    for (const Case& c : cases) {
        auto next = rules.Apply(EnergyState{c.before}, c.move);
        ASSERT_EQ(next.has_value(), c.after.has_value()) << c.move.from << "->" << c.move.to;
        if (next) {
            EXPECT_EQ(next->values, *c.after);
        }
    }
}

TEST(EnergyRules, OnlyAllowedPairsTransfer) {
    EnergyRules rules = EightFiveThree();
    rules.allowed = {{1}, {}, {}};
    EXPECT_TRUE(rules.Apply(EnergyState{{8, 0, 0}}, {0, 1}));
    EXPECT_FALSE(rules.Apply(EnergyState{{8, 0, 0}}, {0, 2}));
    EXPECT_FALSE(rules.Apply(EnergyState{{3, 5, 0}}, {1, 0}));
    // Even listed, a battery never feeds itself.
    rules.allowed = {{0, 1}, {}, {}};
    EXPECT_FALSE(rules.Apply(EnergyState{{4, 0, 0}}, {0, 0}));
    EXPECT_EQ(rules.LegalMoves(EnergyState{{4, 0, 0}}), (std::vector<EnergyMove>{{0, 1}}));
}

TEST(EnergyRules, SolverMeasuresOutFourOrSaysWhyNot) {
    const EnergyRules rules = EightFiveThree();
    auto result = Solve(rules, EnergyState{{8, 0, 0}});
    ASSERT_TRUE(result.solved());
    EXPECT_EQ(result.moves.size(), 6u);
    EnergyState s{{8, 0, 0}};
    for (const EnergyMove& m : result.moves) s = *rules.Apply(s, m);
    EXPECT_EQ(s.values[1], 4);

    // Pouring only from the 8 into the 5 never leaves 4 in it.
    EnergyRules oneWay = rules;
    oneWay.allowed = {{1}, {}, {}};
    EXPECT_EQ(Solve(oneWay, EnergyState{{8, 0, 0}}).outcome, SolveOutcome::Unsolvable);
}

}  // namespace
}  // namespace pw::riddles
