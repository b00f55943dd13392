#pragma once
// A bounded breadth-first solver over a family's rules: the shortest list of moves from a
// state to a solved one, or the reason there is none.
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/component_check.h"
#include "riddles/kit/replay_gestures.h"
#include "riddles/kit/rules.h"

namespace pw::riddles {

enum class SolveOutcome {
    Solved,        // `moves` reaches a solved state (empty when the start is solved)
    Unsolvable,    // every reachable state was visited, none is solved
    LimitReached,  // more than `stateLimit` states; nothing is known
};

template <class Move>
struct SolveResult {
    SolveOutcome outcome = SolveOutcome::Unsolvable;
    std::vector<Move> moves;
    size_t statesVisited = 0;
    // "no solution within N states", "no solution", or "" when solved.
    std::string message;
    bool solved() const { return outcome == SolveOutcome::Solved; }
};

template <RiddleRules R>
SolveResult<typename R::Move> Solve(const R& rules, const typename R::State& start,
                                    size_t stateLimit = 200000) {
    using State = typename R::State;
    using Move = typename R::Move;
    struct Visit {
        std::string parent;  // key of the state before, empty at the start
        Move move{};
    };
    SolveResult<Move> result;
    std::unordered_map<std::string, Visit> seen;
    const std::string startKey = rules.StateKey(start);
    seen.emplace(startKey, Visit{});

    auto pathTo = [&](std::string key) {
        std::vector<Move> moves;
        while (key != startKey) {
            const Visit& v = seen.at(key);
            moves.push_back(v.move);
            key = v.parent;
        }
        return std::vector<Move>(moves.rbegin(), moves.rend());
    };

    if (rules.IsSolved(start)) {
        result.outcome = SolveOutcome::Solved;
        return result;
    }
    // A state is tested when it is first reached: breadth first, the first solved state
    // found lies at the least depth, and no limit is reported with a solution in hand.
    std::deque<std::pair<State, std::string>> frontier;
    frontier.emplace_back(start, startKey);
    while (!frontier.empty()) {
        auto [state, key] = std::move(frontier.front());
        frontier.pop_front();
        ++result.statesVisited;
        for (const Move& move : rules.LegalMoves(state)) {
            auto next = rules.Apply(state, move);
            if (!next) continue;
            std::string nextKey = rules.StateKey(*next);
            if (seen.count(nextKey)) continue;
            if (seen.size() >= stateLimit) {
                result.outcome = SolveOutcome::LimitReached;
                result.message = "no solution within " + std::to_string(stateLimit) + " states";
                return result;
            }
            seen.emplace(nextKey, Visit{key, move});
            if (rules.IsSolved(*next)) {
                result.outcome = SolveOutcome::Solved;
                result.moves = pathTo(nextKey);
                return result;
            }
            frontier.emplace_back(std::move(*next), std::move(nextKey));
        }
    }
    result.outcome = SolveOutcome::Unsolvable;
    result.message = "no solution";
    return result;
}

// What a family's data check reports from a solve of the scene data: Proven with the length
// of the solution, or an error when the riddle starts solved (the level would complete at
// once) or has no solution (within the limit).
template <class Move>
void ReportSolve(CheckReport& report, const SolveResult<Move>& result) {
    if (result.solved() && result.moves.empty())
        report.Error("the riddle is already solved at the start");
    else if (result.solved())
        report.Proven(std::to_string(result.moves.size()) +
                      (result.moves.size() == 1 ? " move" : " moves") + " (" +
                      std::to_string(result.statesVisited) + " states searched)");
    else
        report.Error("cannot be solved from the scene data: " + result.message);
}

// The family's replay gestures for a solution, where the family can say how to play a move:
// toGestures(move) appends the JSON replay events of one move to `events`.
template <class Move, class F>
std::vector<std::string> SolutionToReplay(const std::vector<Move>& moves, F toGestures) {
    std::vector<std::string> events;
    for (const Move& m : moves) toGestures(m, events);
    return events;
}

// The same as a whole replay script: toGestures(move, script) taps and drags the objects
// that play one move (see replay_gestures.h). Write it with script.ToJson(scene).
template <class Move, class F>
ReplayScript SolutionToScript(const std::vector<Move>& moves, F toGestures,
                              ReplayScript script = ReplayScript()) {
    for (const Move& m : moves) toGestures(m, script);
    return script;
}

}  // namespace pw::riddles
