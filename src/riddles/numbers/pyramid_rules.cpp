/*
 * Works out the pyramid riddle on plain values: a turn of the top becomes a number of sides, and
 * sliders are tested for moving and summed for the targets. Apply and LegalMoves both ask
 * PyramidMovableSliders, so they hold slides to the same rule. Apply returns a changed copy, which
 * lets a search keep older states.
 */
#include "riddles/numbers/pyramid_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace pw::riddles {

SideMove PyramidSideMove(float oldAngle, float newAngle, float step) {
    SideMove out;
    // Written as a negated test so that a NaN step fails too.
    if (!(step > 0) || !std::isfinite(oldAngle) || !std::isfinite(newAngle)) {
        out.farFromWhole = true;
        return out;
    }
    const int sides = std::max(1, Mathf::RoundToInt(360.0f / step));
    float m = (newAngle - oldAngle) / step;
    // A backward difference is brought into the forward round: from 270 to 0 with step 90 gives
    // -3, then 4 - 3 = 1 side.
    if (m < 0) m = 360.0f / step + m;
    out.raw = m;
    const int rounded = Mathf::RoundToInt(m);
    out.farFromWhole = !Mathf::Approximately(m, static_cast<float>(rounded));
    // A turn of a whole round (or a rounding up to it) lands where it started.
    out.sides = ((rounded % sides) + sides) % sides;
    return out;
}

std::vector<bool> PyramidMovableSliders(const std::vector<PyramidSlider>& sliders,
                                        const std::vector<int>& sidesWithTrack) {
    // Sharing is tested by side alone, so a top and a bottom slider on one side block each other.
    std::vector<bool> movable(sliders.size(), true);
    for (size_t i = 0; i < sliders.size(); ++i)
        for (size_t j = 0; j < sliders.size(); ++j)
            if (i != j && sliders[i].side == sliders[j].side) movable[i] = false;
    for (size_t i = 0; i < sliders.size(); ++i)
        if (movable[i])
            movable[i] = std::find(sidesWithTrack.begin(), sidesWithTrack.end(), sliders[i].side) !=
                         sidesWithTrack.end();
    return movable;
}

int PyramidSumOf(const std::vector<PyramidSlider>& sliders, const PyramidSum& sum) {
    int total = 0;
    for (const PyramidSlider& s : sliders) {
        const bool counted = s.isTop ? sum.countOnTop : sum.countOnBot;
        if (counted && std::find(sum.sides.begin(), sum.sides.end(), s.side) != sum.sides.end())
            total += s.value;
    }
    return total;
}

std::optional<PyramidRules::State> PyramidRules::Apply(const State& s, const Move& m) const {
    if (sideCount < 1) return std::nullopt;
    State next = s;
    if (m.kind == Move::Kind::Turn) {
        if (m.amount < 1 || m.amount >= sideCount) return std::nullopt;
        // The bottom sliders stay put. Side 3 turned by 2 of 4 gives 5 % 4 = 1.
        for (PyramidSlider& slider : next)
            if (slider.isTop) slider.side = (slider.side + m.amount) % sideCount;
        return next;
    }
    if (m.amount < 0 || static_cast<size_t>(m.amount) >= s.size()) return std::nullopt;
    if (!PyramidMovableSliders(s, sidesWithTrack)[m.amount]) return std::nullopt;
    next[m.amount].isTop = !next[m.amount].isTop;
    return next;
}

bool PyramidRules::IsSolved(const State& s) const {
    // With no sums the loop below would accept any state.
    if (sums.empty()) return false;
    for (const PyramidSum& sum : sums)
        if (PyramidSumOf(s, sum) != sum.target) return false;
    return true;
}

std::vector<PyramidRules::Move> PyramidRules::LegalMoves(const State& s) const {
    std::vector<Move> moves;
    for (int k = 1; k < sideCount; ++k) moves.push_back({Move::Kind::Turn, k});
    const std::vector<bool> movable = PyramidMovableSliders(s, sidesWithTrack);
    for (size_t i = 0; i < s.size(); ++i)
        if (movable[i]) moves.push_back({Move::Kind::Slide, static_cast<int>(i)});
    return moves;
}

// Values are left out because Apply never changes them or the order of the sliders. The letter
// also separates the side numbers, as in 0t12b.
std::string PyramidRules::StateKey(const State& s) const {
    std::string key;
    for (const PyramidSlider& slider : s) {
        key += std::to_string(slider.side);
        key += slider.isTop ? 't' : 'b';
    }
    return key;
}

}  // namespace pw::riddles
