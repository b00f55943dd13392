#pragma once
// The bulb socket's flicker and the hexagon panel's letter-by-letter reveal as pure values.
#include <cstdint>
#include <vector>

#include "platform/math/color.h"

namespace pw::riddles {

// One step of a wrong bulb's flicker: tween the light to `intensity` over `tweenTime`.
struct FlickerStep {
    float intensity = 0;
    float tweenTime = 0;
};

// The flicker of a wrong bulb, in order; the bulb bursts after the last step's wait.
const std::vector<FlickerStep>& BulbFlickerSteps();
// How long the flicker waits after a step: its tween time, or a short beat when it has none.
float FlickerStepWait(const FlickerStep& step);
// The whole flicker, from switching on to the burst.
float FlickerDuration();

// A letter's colour in bytes, as a text mesh keeps it.
struct LetterColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const LetterColor&) const = default;
};
LetterColor ToLetterColor(Color c);
Color FromLetterColor(LetterColor c);

// Alpha added to a letter per step: 255 / spread, at least 1 (a spread of 0 or less fades in
// steps of 1 instead of dividing by zero).
int HexFadeStep(int rolloverCharacterSpread);

// The reveal's window over the letters: those from `first` to `last` fade in each step.
struct HexRevealState {
    std::vector<LetterColor> letters;
    std::vector<bool> visible;  // spaces and line breaks are not faded
    int first = 0;
    int last = 0;
};

// One fade step over the window: each visible letter gains `fadeStep` alpha (up to 255) and
// is multiplied by `tint`; a letter that is opaque moves the window's first on by one.
// Returns true when the first has passed the last letter (the pass is over). A window
// starting at a letter that is not visible moves past it, so trailing spaces cannot hold
// the reveal for ever.
bool HexRevealStep(HexRevealState& s, int fadeStep, Color tint);
// After a step: the window's last letter moves on unless it is the text's last.
void HexRevealGrow(HexRevealState& s);
// True when the text has no visible letter: nothing to reveal.
bool HexRevealEmpty(const HexRevealState& s);

}  // namespace pw::riddles
