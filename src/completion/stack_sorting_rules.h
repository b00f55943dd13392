#pragma once
// Stack sorting as plain values: places hold stacks of coloured objects, a move lifts the top
// object of one place and drops it onto another (or back onto its own). A place counts as
// complete only once a drop onto it finds it complete, as the game checks it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/enum_names.h"

namespace pw {

enum class SameObjectsColors { Orange = 0, Blue = 1, Red = 2, Pink = 3, Yellow = 4 };
template <>
struct EnumNames<SameObjectsColors> {
    static constexpr std::pair<std::string_view, SameObjectsColors> values[] = {
        {"Orange", SameObjectsColors::Orange},
        {"Blue", SameObjectsColors::Blue},
        {"Red", SameObjectsColors::Red},
        {"Pink", SameObjectsColors::Pink},
        {"Yellow", SameObjectsColors::Yellow}};
};

// A stack bottom first. Complete at exactly `winCount` objects, all of the bottom's colour;
// with an `order`, instead each object must have the order's colour at its height.
bool StackComplete(const std::vector<SameObjectsColors>& stack, int winCount,
                   const std::vector<SameObjectsColors>& order);

struct StackPlaceRules {
    int maxObjects = 0;
    int objectWinCount = 0;
    std::vector<SameObjectsColors> order;
};

struct StackSortingState {
    std::vector<std::vector<SameObjectsColors>> stacks;
    std::vector<bool> placed;  // each place's last completion result
    bool operator==(const StackSortingState&) const = default;
};

struct StackSortingMove {
    int from = 0;
    int to = 0;  // the same place: the object goes back where it came from
    bool operator==(const StackSortingMove&) const = default;
};

struct StackSortingRules {
    using State = StackSortingState;
    using Move = StackSortingMove;

    std::vector<StackPlaceRules> places;
    int placesToWin = 0;

    // Where a drop over `to` lands: `to` while it has room, else back on `from`.
    int LandingPlace(const State& s, int from, int to) const;
    std::optional<State> Apply(const State& s, const Move& m) const;
    bool IsSolved(const State& s) const;
    std::vector<Move> LegalMoves(const State& s) const;
    std::string StateKey(const State& s) const;
};

}  // namespace pw
