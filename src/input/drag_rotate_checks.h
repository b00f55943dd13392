#pragma once
// Data checks of the drag-rotate limits and snaps: a limit needs its driver, and every
// rotation the object snaps to must lie inside the limits the finger is held to.
#include "platform/scene/component_check.h"

namespace pw {

class DragRotateLimit;
class DragRotateSnapToRotation;

void CheckRotateLimit(const DragRotateLimit& limit, CheckReport& report);
// A list to snap to, and a default entry inside it.
void CheckSnapToRotation(const DragRotateSnapToRotation& snap, CheckReport& report);

}  // namespace pw
