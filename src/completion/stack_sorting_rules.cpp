/*
 * Evaluates stack-sorting positions without touching a scene. Apply validates a move, copies the
 * state, lifts the top object, asks LandingPlace where it ends up and refreshes the completion
 * flags; the given state stays unchanged. IsSolved counts those flags instead of inspecting the
 * stacks. LegalMoves and StateKey list the moves from a state and turn it into a comparable
 * string, as a search over states needs.
 */
#include "completion/stack_sorting_rules.h"

#include <algorithm>

namespace pw {

bool StackComplete(const std::vector<SameObjectsColors>& stack, int winCount,
                   const std::vector<SameObjectsColors>& order) {
    // The size must match exactly: with winCount 3, four Reds are not complete. An empty stack
    // never is, which also protects front() below.
    if (static_cast<int>(stack.size()) != winCount || stack.empty()) return false;
    if (order.empty())
        return std::all_of(stack.begin(), stack.end(),
                           [&](SameObjectsColors c) { return c == stack.front(); });
    for (size_t i = 0; i < stack.size(); ++i)
        if (i >= order.size() || stack[i] != order[i]) return false;
    return true;
}

// Indexes without checking, so callers must pass valid places. With maxObjects 4, a target holding
// 3 takes the object and one holding 4 sends it back.
int StackSortingRules::LandingPlace(const State& s, int from, int to) const {
    const auto& target = s.stacks[static_cast<size_t>(to)];
    if (to != from && static_cast<int>(target.size()) < places[static_cast<size_t>(to)].maxObjects)
        return to;
    return from;
}

std::optional<StackSortingState> StackSortingRules::Apply(const State& s, const Move& m) const {
    const int n = static_cast<int>(places.size());
    if (m.from < 0 || m.from >= n || m.to < 0 || m.to >= n) return std::nullopt;
    // Both vectors run parallel to places, and the indexing below relies on equal lengths.
    if (s.stacks.size() != places.size() || s.placed.size() != places.size()) return std::nullopt;
    if (s.stacks[static_cast<size_t>(m.from)].empty()) return std::nullopt;
    State next = s;
    auto& from = next.stacks[static_cast<size_t>(m.from)];
    const SameObjectsColors lifted = from.back();
    from.pop_back();
    // Lifting clears the flag even if the stack left behind would pass the test; only a drop can
    // set it again.
    next.placed[static_cast<size_t>(m.from)] = false;
    // Uses the state before the lift, which is enough because only a different target's size is
    // compared.
    const auto land = static_cast<size_t>(LandingPlace(s, m.from, m.to));
    next.stacks[land].push_back(lifted);
    const StackPlaceRules& p = places[land];
    // When the object bounces back, land is the source place, so its flag is worked out again from
    // the restored stack.
    next.placed[land] = StackComplete(next.stacks[land], p.objectWinCount, p.order);
    return next;
}

bool StackSortingRules::IsSolved(const State& s) const {
    // More complete places than needed also count as solved.
    return std::count(s.placed.begin(), s.placed.end(), true) >= placesToWin;
}

std::vector<StackSortingMove> StackSortingRules::LegalMoves(const State& s) const {
    std::vector<Move> moves;
    const int n = static_cast<int>(places.size());
    for (int from = 0; from < n; ++from) {
        if (s.stacks[static_cast<size_t>(from)].empty()) continue;
        // Drops that would bounce back are the same as putting it back: list that once.
        for (int to = 0; to < n; ++to)
            if (to == from || LandingPlace(s, from, to) == to) moves.push_back({from, to});
    }
    return moves;
}

// The flags are part of the key because equal stacks can differ in them. A complete Orange, Blue
// stack followed by an empty, incomplete place gives "01+|".
std::string StackSortingRules::StateKey(const State& s) const {
    std::string key;
    for (size_t i = 0; i < s.stacks.size(); ++i) {
        for (SameObjectsColors c : s.stacks[i]) key += static_cast<char>('0' + static_cast<int>(c));
        key += s.placed[i] ? '+' : '|';
    }
    return key;
}

}  // namespace pw
