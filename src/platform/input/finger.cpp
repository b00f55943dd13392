/*
 * Turns a finger's raw pixel positions into density-scaled deltas, an angle and world points, and
 * keeps a thinned trail of where it has been.
 */
#include "platform/input/finger.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace pw {

Vector2 Finger::ScaledDelta() const {
    return ScreenDelta() * Input::ScalingFactor();
}

Vector2 Finger::SwipeScaledDelta() const {
    return SwipeScreenDelta() * Input::ScalingFactor();
}

float Finger::ScreenDeltaAngle() const {
    const Vector2 d = ScreenDelta();
    return std::atan2(d.y, d.x) * Mathf::Rad2Deg;
}

namespace {
Vector3 WorldAt(Vector2 screen, float distance, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) return Vector3::zero();
    return camera->ScreenToWorldPoint({screen.x, screen.y, distance});
}
}  // namespace

Vector3 Finger::GetWorldPosition(float distance, const Camera* camera) const {
    return WorldAt(screenPosition, distance, camera);
}

Vector3 Finger::GetLastWorldPosition(float distance, const Camera* camera) const {
    return WorldAt(lastScreenPosition, distance, camera);
}

void Finger::RecordSnapshot() {
    // Measured from the last point kept, not from the previous frame, so slow movement adds up
    // until it is worth a point.
    if (!snapshots.empty() && (screenPosition - snapshots.back()).magnitude() < kSnapshotSpacing)
        return;
    // With 1024 points held, index 0 and the even indices 2 to 1022 stay, which makes 512; the
    // push below gives 513.
    if (snapshots.size() >= kMaxSnapshots) {
        // Thin out the middle; the first point stays.
        size_t kept = 1;
        for (size_t i = 2; i < snapshots.size(); i += 2) snapshots[kept++] = snapshots[i];
        snapshots.resize(kept);
    }
    snapshots.push_back(screenPosition);
}

}  // namespace pw
