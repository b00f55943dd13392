#pragma once
// The contract every riddle family's pure rules follow: plain values, no components.
//
//   struct HanoiRules {
//       using State = ...;   // equality-comparable, hashable through StateKey
//       using Move = ...;
//       std::optional<State> Apply(const State&, const Move&) const;  // nullopt: refused
//       bool IsSolved(const State&) const;
//       std::vector<Move> LegalMoves(const State&) const;
//       std::string StateKey(const State&) const;  // distinct states, distinct keys
//   };
#include <concepts>
#include <optional>
#include <string>
#include <vector>

namespace pw::riddles {

template <class R>
concept RiddleRules = requires(const R& r, const typename R::State& s, const typename R::Move& m) {
    { r.Apply(s, m) } -> std::same_as<std::optional<typename R::State>>;
    { r.IsSolved(s) } -> std::convertible_to<bool>;
    { r.LegalMoves(s) } -> std::same_as<std::vector<typename R::Move>>;
    { r.StateKey(s) } -> std::convertible_to<std::string>;
};

}  // namespace pw::riddles
