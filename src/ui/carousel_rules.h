#pragma once
// The 3D carousel's layout as pure values: where each ring slot lies and how large the
// object in it is shown.
#include <vector>

#include "platform/math/math.h"

namespace pw {

// Slot i of n on a ring of `radius`: at (360 / n) x i degrees, keeping the object's own z.
Vector3 CarouselSlotPosition(int slot, int count, float radius, float z);

// The uniform scale of each of the n objects in list order, with `active` in front: the
// active one gets `closest`; the objects k places before and after it get step k of the
// way to `furthest` (linear), or closest x max(0.5^k, furthest) (quadratic).
std::vector<float> CarouselScales(int count, int active, bool quadratic, float closest,
                                  float furthest);

// The index `value` wrapped once into 0 .. count - 1 (a value further out stays out).
int CarouselWrapIndex(int value, int count);
// The wrapped index, always inside 0 .. count - 1 (-1 for an empty list): one wrap where
// that is enough, else the remainder.
int CarouselIndexInList(int value, int count);

}  // namespace pw
