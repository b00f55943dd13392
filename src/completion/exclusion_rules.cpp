/*
 * Decides whether an element may lie on a target and computes the next placement without changing
 * the given one. A state stores a target per element, so finding what lies on a target takes a
 * search. Apply lifts the element, then CanBePlaced runs the target's rules through RuleAllows.
 * Rules are tested only at the drop: later moves do not re-examine elements already placed.
 */
#include "completion/exclusion_rules.h"

#include <algorithm>
#include <cmath>

#include "core/angle_helpers.h"

namespace pw {

RuleVerdict RuleAllows(const ExclusionRule& rule, int element, int occupant) {
    const auto& m = rule.possibleElementsMatrix;
    auto row = std::find_if(m.begin(), m.end(), [&](const ExclusionMatrixRow& r) {
        return r.elementToPlace == element;
    });
    // Tested before the occupant, so an element without a row gets NotInMatrix even when the
    // dependent target is empty.
    if (row == m.end()) return RuleVerdict::NotInMatrix;
    if (occupant < 0) return RuleVerdict::Allowed;
    const auto& ok = row->acceptableElements;
    return std::find(ok.begin(), ok.end(), occupant) != ok.end() ? RuleVerdict::Allowed
                                                                 : RuleVerdict::Refused;
}

std::optional<NearestTarget> FindNearestTarget(const std::vector<Vector3>& targetPositions,
                                               Vector3 position, Vector3Int axes) {
    std::optional<NearestTarget> best;
    const Vector3 at = VectorHelpers::FilterVector(position, axes);
    for (size_t i = 0; i < targetPositions.size(); ++i) {
        const float d =
            Vector3::Distance(VectorHelpers::FilterVector(targetPositions[i], axes), at);
        // The strict comparison keeps the earlier target when two are equally far.
        if (!best || d < best->distance) best = NearestTarget{static_cast<int>(i), d};
    }
    return best;
}

int ExclusionRules::Occupant(const State& s, int target) {
    for (size_t e = 0; e < s.placedOnTarget.size(); ++e)
        if (s.placedOnTarget[e] == target) return static_cast<int>(e);
    return -1;
}

bool ExclusionRules::CanBePlaced(const State& s, int target, int element) const {
    if (target < 0 || target >= static_cast<int>(targetDependencies.size())) return false;
    if (Occupant(s, target) >= 0) return false;
    // Only Refused blocks the drop; NotInMatrix counts as no objection.
    for (const ExclusionRule& rule : targetDependencies[static_cast<size_t>(target)])
        if (RuleAllows(rule, element, Occupant(s, rule.dependentTarget)) == RuleVerdict::Refused)
            return false;
    return true;
}

std::optional<ExclusionState> ExclusionRules::Apply(const State& s, const Move& m) const {
    if (m.element < 0 || m.element >= static_cast<int>(s.placedOnTarget.size()))
        return std::nullopt;
    if (m.target < -1 || m.target >= static_cast<int>(targetDependencies.size()))
        return std::nullopt;
    State next = s;
    // Lifted before the test, or the element would block its own target. With {2, -1} and the move
    // {0, 2}, target 2 is free by the time it is checked.
    next.placedOnTarget[static_cast<size_t>(m.element)] = -1;
    if (m.target >= 0 && CanBePlaced(next, m.target, m.element))
        next.placedOnTarget[static_cast<size_t>(m.element)] = m.target;
    return next;
}

bool ExclusionRules::IsSolved(const State& s) const {
    // A state without elements is not solved.
    return !s.placedOnTarget.empty() &&
           std::none_of(s.placedOnTarget.begin(), s.placedOnTarget.end(),
                        [](int t) { return t < 0; });
}

std::vector<ExclusionMove> ExclusionRules::LegalMoves(const State& s) const {
    std::vector<Move> moves;
    const int targets = static_cast<int>(targetDependencies.size());
    for (int e = 0; e < static_cast<int>(s.placedOnTarget.size()); ++e)
        for (int t = -1; t < targets; ++t) moves.push_back({e, t});
    return moves;
}

std::string ExclusionRules::StateKey(const State& s) const {
    std::string key;
    // The comma keeps {1, 12} and {11, 2} apart.
    for (int t : s.placedOnTarget) key += std::to_string(t) + ',';
    return key;
}

}  // namespace pw
