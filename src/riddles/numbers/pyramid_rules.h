#pragma once
// The pyramid sums riddle apart from its scene: sliders on the sides of a turnable top and
// a fixed bottom, the sums the sides must show, and the moves a player has.
#include <optional>
#include <string>
#include <vector>

namespace pw::riddles {

struct PyramidSlider {
    int value = 0;
    int side = 0;  // 0 .. sides-1
    bool isTop = false;
    friend bool operator==(const PyramidSlider&, const PyramidSlider&) = default;
};

struct PyramidSum {
    int target = 0;
    std::vector<int> sides;
    bool countOnBot = true;
    bool countOnTop = true;
};

// The side move of a turn of the top from `oldAngle` to `newAngle` (degrees about its axis)
// with `step` degrees a side: whole sides in 0..sides-1, wrapped.
struct SideMove {
    int sides = 0;
    float raw = 0;              // before rounding
    bool farFromWhole = false;  // the turn did not end on a side
};
SideMove PyramidSideMove(float oldAngle, float newAngle, float step);

// Which sliders may move: not when another slider shares its side, nor where its side has
// no track between top and bottom.
std::vector<bool> PyramidMovableSliders(const std::vector<PyramidSlider>& sliders,
                                        const std::vector<int>& sidesWithTrack);

// The sum one requirement sees.
int PyramidSumOf(const std::vector<PyramidSlider>& sliders, const PyramidSum& sum);

// The riddle on the kit's contract: turn the top by whole sides, or move one slider between
// top and bottom.
struct PyramidRules {
    int sideCount = 4;
    std::vector<int> sidesWithTrack;
    std::vector<PyramidSum> sums;

    using State = std::vector<PyramidSlider>;
    struct Move {
        enum class Kind { Turn, Slide } kind = Kind::Turn;
        int amount = 0;  // Turn: sides (1 .. sideCount-1); Slide: the slider's index
        friend bool operator==(const Move&, const Move&) = default;
    };

    std::optional<State> Apply(const State& s, const Move& m) const;
    bool IsSolved(const State& s) const;
    std::vector<Move> LegalMoves(const State& s) const;
    std::string StateKey(const State& s) const;
};

}  // namespace pw::riddles
