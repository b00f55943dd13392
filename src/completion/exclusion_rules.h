#pragma once
// Exclusion placement as plain values: elements dropped onto targets, where a target takes an
// element only while its rules allow it beside what lies on other targets at that moment.
// Elements and targets are indices; -1 is "no target".
#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace pw {

struct ExclusionMatrixRow {
    int elementToPlace = -1;
    std::vector<int> acceptableElements;
};

struct ExclusionRule {
    int dependentTarget = -1;
    std::vector<ExclusionMatrixRow> possibleElementsMatrix;
};

enum class RuleVerdict { Allowed, Refused, NotInMatrix };

// One rule about putting `element` on its target; `occupant` is what lies on the rule's
// dependent target (-1 for nothing).
RuleVerdict RuleAllows(const ExclusionRule& rule, int element, int occupant);

// The target nearest to `position` after the axis flags (1 keeps, -1 mirrors, else drops),
// the first listed on a tie, and its distance; nullopt for no targets.
struct NearestTarget {
    int target = -1;
    float distance = 0;
};
std::optional<NearestTarget> FindNearestTarget(const std::vector<Vector3>& targetPositions,
                                               Vector3 position, Vector3Int axes);

struct ExclusionState {
    std::vector<int> placedOnTarget;  // per element
    bool operator==(const ExclusionState&) const = default;
};

struct ExclusionMove {
    int element = 0;
    int target = -1;  // -1: picked up and left free
    bool operator==(const ExclusionMove&) const = default;
};

struct ExclusionRules {
    using State = ExclusionState;
    using Move = ExclusionMove;

    std::vector<std::vector<ExclusionRule>> targetDependencies;  // per target

    // The element on `target`, or -1.
    static int Occupant(const State& s, int target);
    // Whether `target` takes `element` now: free, and every rule allows it.
    bool CanBePlaced(const State& s, int target, int element) const;
    // Picks the element up and drops it onto the target; a refused drop leaves it free.
    std::optional<State> Apply(const State& s, const Move& m) const;
    bool IsSolved(const State& s) const;
    std::vector<Move> LegalMoves(const State& s) const;
    std::string StateKey(const State& s) const;
};

}  // namespace pw
