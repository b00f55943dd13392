/*
 * Dims an alpha linearly to zero; 0.8 at half of fadeTime becomes 0.4.
 */
#include "riddles/drawn_path/drawn_path_rules.h"

#include <algorithm>

namespace pw::riddles {

float FadedAlpha(float baseAlpha, float age, float fadeTime) {
    if (!(fadeTime > 0)) return 0;
    return baseAlpha * std::max(0.0f, 1.0f - age / fadeTime);
}

}  // namespace pw::riddles
