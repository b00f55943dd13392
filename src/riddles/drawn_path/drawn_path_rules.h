#pragma once
// The drawn path: how a rejected line fades.

namespace pw::riddles {

// The alpha of a rejected line `age` seconds after its finger lifted, from the colour's own
// alpha; fadeTime <= 0 is gone at once.
float FadedAlpha(float baseAlpha, float age, float fadeTime);

}  // namespace pw::riddles
