/*
 * Pure calculations behind two timed effects: the flicker table of a bulb and the letter-by-letter
 * fade of a text. The fade works on a HexRevealState that the caller owns: HexRevealStep fades the
 * window's letters and reports the end of the pass, and HexRevealGrow then lets in one more
 * letter. Waiting and drawing are left to the caller.
 */
#include "riddles/bulbs_hexagons/bulbs_hexagons_rules.h"

#include <algorithm>
#include <cmath>

namespace pw::riddles {

const std::vector<FlickerStep>& BulbFlickerSteps() {
    static const std::vector<FlickerStep> steps = {
        {0.4f, 0.2f}, {0.2f, 0.2f}, {0.5f, 0},    {0.2f, 0},    {0.5f, 0},
        {0.2f, 0},    {0.5f, 0},    {0.2f, 0},    {0.5f, 0.1f}, {0.2f, 0.1f},
        {0.5f, 0.1f}, {0.2f, 0.1f}, {0.5f, 0.1f},
    };
    return steps;
}

float FlickerStepWait(const FlickerStep& step) {
    return step.tweenTime > 0 ? step.tweenTime : 0.03f;
}

// Two steps of 0.2 s, six untimed ones of 0.03 s and five of 0.1 s add up to 1.08 s.
float FlickerDuration() {
    float total = 0;
    for (const FlickerStep& s : BulbFlickerSteps()) total += FlickerStepWait(s);
    return total;
}

namespace {
uint8_t ToByte(float v) {
    // Clamped before the cast, since a value above 1 would not fit the byte: 0.5 gives 128, 1.7
    // gives 255.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

LetterColor ToLetterColor(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color FromLetterColor(LetterColor c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

int HexFadeStep(int rolloverCharacterSpread) {
    if (rolloverCharacterSpread <= 0) return 1;
    return std::max(1, 255 / rolloverCharacterSpread);
}

bool HexRevealEmpty(const HexRevealState& s) {
    return std::none_of(s.visible.begin(), s.visible.end(), [](bool v) { return v; });
}

bool HexRevealStep(HexRevealState& s, int fadeStep, Color tint) {
    const int n = static_cast<int>(s.letters.size());
    while (s.first < n && s.first <= s.last && !s.visible[s.first]) ++s.first;
    // Both ends are fixed before the loop because `first` moves inside it. If skipped blanks
    // carried `first` past `last`, the range is empty and this step fades nothing.
    const int from = s.first, to = std::min(s.last, n - 1);
    for (int i = from; i <= to; ++i) {
        if (!s.visible[i]) continue;
        LetterColor& c = s.letters[i];
        c.a = static_cast<uint8_t>(std::min(255, c.a + fadeStep));
        c = ToLetterColor(FromLetterColor(c) * tint);
        // Opaque, it needs no more steps.
        if (c.a == 255) ++s.first;
    }
    return s.first > n - 1;
}

void HexRevealGrow(HexRevealState& s) {
    if (s.last < static_cast<int>(s.letters.size()) - 1) ++s.last;
}

}  // namespace pw::riddles
