#pragma once
// The shufflers' number ranges: start, start +- step, ... towards stop, stop itself left out.
#include <vector>

namespace pw {

// At most this many values, whatever the bounds: a tiny step over a wide range, or
// non-finite bounds, would otherwise never end.
inline constexpr int kMaxRangeValues = 10000;

// Values by index (start + i * step, or minus towards a lower stop), so float drift cannot
// add or lose a value. A step of 0 or below logs "Step has to be >0" and gives nothing; so do
// non-finite bounds.
std::vector<float> GenerateListWithNumbersInRange(float start, float stop, float step);

}  // namespace pw
