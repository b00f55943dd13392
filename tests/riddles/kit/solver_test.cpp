// The bounded solver on a toy family: a counter on a line of cells that hops by fixed steps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "riddles/kit/solver.h"

namespace pw::riddles {
namespace {

// Cells 0..cells-1 (unbounded when cells is 0); a hop leaving the line is refused.
struct HopRules {
    using State = int;
    using Move = int;  // the hop
    int cells = 10;
    int goal = 7;
    std::vector<int> hops{2, 3};

    std::optional<State> Apply(const State& s, const Move& m) const {
        const int next = s + m;
        if (cells > 0 && (next < 0 || next >= cells)) return std::nullopt;
        return next;
    }
    bool IsSolved(const State& s) const { return s == goal; }
    std::vector<Move> LegalMoves(const State&) const { return hops; }
    std::string StateKey(const State& s) const { return std::to_string(s); }
};
static_assert(RiddleRules<HopRules>);

struct Case {
    const char* what;
    HopRules rules;
    int start;
    size_t limit;
    SolveOutcome outcome;
    size_t moves;  // length of the solution found
    const char* message;
};

TEST(Solver, OutcomesOnTheHopFamily) {
    const Case cases[] = {
        // 7 = 2+2+3: a depth-first walk along +2 would find 2,4,6 and stop short.
        {"shortest path", {10, 7, {2, 3}}, 0, 1000, SolveOutcome::Solved, 3, ""},
        {"backwards hop needed", {10, 1, {3, -2}}, 0, 1000, SolveOutcome::Solved, 2, ""},
        {"start already solved", {10, 7, {2, 3}}, 7, 1000, SolveOutcome::Solved, 0, ""},
        {"odd goal, even hops",
         {10, 7, {2, -2}},
         0,
         1000,
         SolveOutcome::Unsolvable,
         0,
         "no solution"},
        {"no legal move at all", {10, 7, {}}, 0, 1000, SolveOutcome::Unsolvable, 0, "no solution"},
        // 0,2,4,6,8: exactly five states fit a limit of five, four do not.
        {"all states fit the limit",
         {10, 7, {2, -2}},
         0,
         5,
         SolveOutcome::Unsolvable,
         0,
         "no solution"},
        {"one state over the limit",
         {10, 7, {2, -2}},
         0,
         4,
         SolveOutcome::LimitReached,
         0,
         "no solution within 4 states"},
        {"endless line",
         {0, 7, {2, -2}},
         0,
         50,
         SolveOutcome::LimitReached,
         0,
         "no solution within 50 states"},
        // The goal is the fifth state reached: found although the limit allows no more.
        {"solution right at the limit", {0, 8, {2}}, 0, 5, SolveOutcome::Solved, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = Solve(c.rules, c.start, c.limit);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.solved(), c.outcome == SolveOutcome::Solved);
        EXPECT_EQ(r.moves.size(), c.moves);
        EXPECT_EQ(r.message, c.message);
        // The moves found really lead from the start to a solved state.
        std::optional<int> at = c.start;
        for (int m : r.moves) at = c.rules.Apply(*at, m);
        if (r.solved()) {
            EXPECT_TRUE(at && c.rules.IsSolved(*at));
        }
    }
}

TEST(Solver, UnsolvableVisitsEveryReachableStateOnce) {
    const auto r = Solve(HopRules{10, 7, {2, -2, 4}}, 0);
    EXPECT_EQ(r.outcome, SolveOutcome::Unsolvable);
    EXPECT_EQ(r.statesVisited, 5u);  // 0, 2, 4, 6, 8
}

TEST(Solver, DataCheckReportsTheSolve) {
    struct Case {
        HopRules rules;
        int start;
        size_t limit;
        std::vector<std::string> proofs, errors;
    };
    const Case cases[] = {
        {{10, 7, {2, 3}}, 0, 1000, {"3 moves (4 states searched)"}, {}},
        {{10, 2, {2}}, 0, 1000, {"1 move (1 states searched)"}, {}},
        {{10, 7, {2, 3}}, 7, 1000, {}, {"the riddle is already solved at the start"}},
        {{10, 7, {2}}, 0, 1000, {}, {"cannot be solved from the scene data: no solution"}},
        {{0, 7, {2}},
         0,
         20,
         {},
         {"cannot be solved from the scene data: no solution within 20 states"}},
    };
    for (const Case& c : cases) {
        CheckReport report;
        ReportSolve(report, Solve(c.rules, c.start, c.limit));
        std::vector<std::string> proofs, errors;
        for (auto& p : report.proofs()) proofs.push_back(p.message);
        for (auto& e : report.errors()) errors.push_back(e.message);
        EXPECT_EQ(proofs, c.proofs);
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(Solver, SolutionBecomesReplayGestures) {
    const HopRules rules{10, 7, {2, 3}};
    const auto r = Solve(rules, 0);
    ASSERT_TRUE(r.solved());
    // Each hop taps the button named after it.
    auto tapHop = [](int hop, ReplayScript& s) { s.Tap({"Hops/Plus" + std::to_string(hop)}); };
    const ReplayScript script = SolutionToScript(r.moves, tapHop, ReplayScript(10, 20));
    ASSERT_EQ(script.events().size(), 3u);
    EXPECT_EQ(script.events()[0],
              "{\"frame\": 10, \"type\": \"tap\", \"at\": {\"object\": \"Hops/Plus2\"}}");
    EXPECT_EQ(script.events()[2],
              "{\"frame\": 54, \"type\": \"tap\", \"at\": {\"object\": \"Hops/Plus3\"}}");
    // The older form, one list of event texts.
    const auto events = SolutionToReplay(r.moves, [](int hop, std::vector<std::string>& out) {
        out.push_back(TapEvent(0, {"Plus" + std::to_string(hop)}));
    });
    EXPECT_EQ(events.size(), 3u);
}

}  // namespace
}  // namespace pw::riddles
