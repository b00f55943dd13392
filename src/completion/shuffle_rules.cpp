/*
 * Builds the number list from a count worked out in advance, so the loop ends for every input; bad
 * input is logged and gives an empty list.
 */
#include "completion/shuffle_rules.h"

#include <cmath>

#include "platform/log/log.h"

namespace pw {

std::vector<float> GenerateListWithNumbersInRange(float start, float stop, float step) {
    std::vector<float> values;
    // Written as a negation so that a NaN step is refused here too, which step <= 0 would let
    // through.
    if (!(step > 0)) {
        Log::Error("Step has to be >0");
        return values;
    }
    if (!std::isfinite(start) || !std::isfinite(stop) || !std::isfinite(step)) {
        Log::Error("Range bounds have to be finite numbers");
        return values;
    }
    // Widened to double before subtracting, since two large finite floats of opposite sign could
    // overflow to infinity.
    const double span = std::fabs(static_cast<double>(stop) - start);
    // Values strictly before stop: ceil(span / step), with a little slack for rounding so
    // that 0..90 by 30 gives three values, not four.
    double count = std::ceil(span / step - 1e-6);
    // Capped while still a double: converting a value too large for int would be undefined.
    if (count > kMaxRangeValues) {
        Log::Warning("Range " + std::to_string(start) + " to " + std::to_string(stop) + " by " +
                     std::to_string(step) + " has too many values; only the first " +
                     std::to_string(kMaxRangeValues) + " are used");
        count = kMaxRangeValues;
    }
    const float direction = stop >= start ? 1.0f : -1.0f;
    // From 90 to 0 by 30 the count is 3 and the direction -1, giving 90, 60, 30. Equal bounds give
    // a count of 0 and an empty list.
    for (int i = 0; i < static_cast<int>(count); ++i)
        values.push_back(start + direction * step * static_cast<float>(i));
    return values;
}

}  // namespace pw
