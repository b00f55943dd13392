#include "ui/carousel_rules.h"

#include <algorithm>
#include <cmath>

namespace pw {

Vector3 CarouselSlotPosition(int slot, int count, float radius, float z) {
    const float angle = 360.0f / static_cast<float>(count) * static_cast<float>(slot);
    const float rad = angle * Mathf::Deg2Rad;
    return {radius * std::cos(rad), radius * std::sin(rad), z};
}

std::vector<float> CarouselScales(int count, int active, bool quadratic, float closest,
                                  float furthest) {
    std::vector<float> scales(static_cast<size_t>(std::max(count, 0)), closest);
    if (count <= 0) return scales;
    const int h = count / 2;  // ceil((n - 1) / 2)
    auto step = [&](int k) {
        if (quadratic) return closest * std::max(std::pow(0.5f, static_cast<float>(k)), furthest);
        return closest + static_cast<float>(k) * (furthest - closest) / static_cast<float>(h);
    };
    if (active >= 0 && active < count) scales[static_cast<size_t>(active)] = closest;
    for (int k = 1; k <= h; ++k) {
        int before = active - k, after = active + k;
        if (before < 0) before += count;
        if (after > count - 1) after -= count;
        if (before >= 0 && before < count) scales[static_cast<size_t>(before)] = step(k);
        if (after >= 0 && after < count) scales[static_cast<size_t>(after)] = step(k);
    }
    return scales;
}

int CarouselWrapIndex(int value, int count) {
    if (value > count - 1) return value - count;
    if (value < 0) return value + count;
    return value;
}

int CarouselIndexInList(int value, int count) {
    if (count <= 0) return -1;
    const int once = CarouselWrapIndex(value, count);
    if (once >= 0 && once < count) return once;
    const int r = value % count;
    return r < 0 ? r + count : r;
}

}  // namespace pw
