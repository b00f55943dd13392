/*
 * Validates the setup of drag-rotate limits and snap lists and reports what it finds to a
 * CheckReport, changing nothing on the object. The limit check first looks for the driver the
 * limit depends on, then carries the snap rotations of the same object into the angle space of
 * that limit and tests them axis by axis with AngleWithinLimit. The snap check looks at the list
 * alone, so it works on an object without a limit too.
 */
#include "input/drag_rotate_checks.h"

#include <cstdio>

#include "input/drag_rotate_360_base.h"
#include "input/drag_rotate_base.h"
#include "input/drag_rotate_limit.h"
#include "input/drag_rotate_rules.h"
#include "input/drag_rotate_snap_to_rotation.h"
#include "platform/scene/game_object.h"

namespace pw {
namespace {

std::string Angles(Vector3 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "[%g, %g, %g]", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return buf;
}

}  // namespace

void CheckRotateLimit(const DragRotateLimit& limit, CheckReport& report) {
    const GameObject* go = limit.gameObject();
    // The 360 limit holds the object's local angles; the others the driver's world angles.
    const bool local = dynamic_cast<const DragRotate360Limit*>(&limit) != nullptr;
    if (local ? !go->GetComponent<DragRotate360Base>() : !go->GetComponent<DragRotateBase>()) {
        report.Error(std::string("needs a ") + (local ? "DragRotate360Base" : "DragRotateBase") +
                     " on the same object: nothing would be limited");
        return;
    }
    const auto* snap = go->GetComponent<DragRotateSnapToRotation>();
    if (!snap) return;
    const GameObject* parent = go->parent();
    // Snap rotations are local while the non-360 limits hold world angles, so the parent's
    // rotation goes in front: under a parent turned 90 about y, a snap of y 30 is tested as 120.
    const Quaternion frame =
        local || !parent ? Quaternion::identity() : parent->transform()->rotation();
    static const char* kAxis[] = {"x", "y", "z"};
    for (size_t i = 0; i < snap->snapRotations.size(); ++i) {
        const Vector3 e = (frame * Quaternion::Euler(snap->snapRotations[i])).eulerAngles();
        for (int c = 0; c < 3; ++c) {
            if (AngleWithinLimit(e[c], limit.minLimit[c], limit.maxLimit[c])) continue;
            report.Error("snap rotation " + std::to_string(i) + " " +
                         Angles(snap->snapRotations[i]) + " lies outside the limit on " + kAxis[c] +
                         " (" + Angles(limit.minLimit) + " to " + Angles(limit.maxLimit) +
                         "): the finger can never turn it there");
            // One error per snap rotation: the message names the first axis that fails.
            break;
        }
    }
}

void CheckSnapToRotation(const DragRotateSnapToRotation& snap, CheckReport& report) {
    const int n = static_cast<int>(snap.snapRotations.size());
    if (n == 0) {
        report.Error("has no snapRotations: there is nothing to snap to");
        // Without entries no defaultSnapId could be valid, so a second error would add nothing.
        return;
    }
    if (snap.defaultSnapId < 0 || snap.defaultSnapId >= n)
        report.Error("defaultSnapId " + std::to_string(snap.defaultSnapId) + " is outside the " +
                     std::to_string(n) + " snap rotations");
}

}  // namespace pw
