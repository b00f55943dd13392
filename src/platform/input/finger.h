#pragma once
// One finger on the screen (or the mouse on the desktop) as the touch input tracks it.
//
// A finger lives from the frame it went down to the frame it was lifted: in that last frame
// `up` is true and it still counts, the next frame it is gone. Positions are screen pixels
// from the bottom left. Keep a finger across frames by its `id`, never by pointer.
#include <cstdint>
#include <vector>

#include "platform/math/math.h"

namespace pw {

class Camera;

struct Finger {
    uint64_t id = 0;  // unique for the run
    int index = 0;    // the touch slot (0 = first touch or the mouse)
    Vector2 screenPosition;
    Vector2 lastScreenPosition;   // the previous frame's
    Vector2 startScreenPosition;  // where it went down
    bool down = false;            // went down this frame
    bool set = false;             // on the screen now (false in its `up` frame)
    bool up = false;              // lifted this frame
    bool startedOverGui = false;
    bool isOverGui = false;
    bool tap = false;    // lifted this frame as a tap
    int tapCount = 0;    // taps in a row at about this place (1 for a single tap)
    bool swipe = false;  // lifted this frame as a swipe
    float age = 0;       // seconds since it went down
    // Where it has been, oldest first: its start, then each frame's position once it is at
    // least kSnapshotSpacing pixels from the last one kept. At most kMaxSnapshots are kept;
    // beyond that every second one goes, so a long drawing keeps its whole shape.
    std::vector<Vector2> snapshots;
    static constexpr float kSnapshotSpacing = 4.0f;
    static constexpr size_t kMaxSnapshots = 1024;
    void RecordSnapshot();

    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    // The delta scaled to the screen's density, so equal hand movements give equal values
    // on every device.
    Vector2 ScaledDelta() const;
    // From where it went down to where it is.
    Vector2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
    Vector2 SwipeScaledDelta() const;
    // Degrees of the movement since the previous frame, from the x axis (atan2).
    float ScreenDeltaAngle() const;

    // The world point under the finger at a distance in front of the camera (nullptr: the
    // main camera; without any camera the origin).
    Vector3 GetWorldPosition(float distance, const Camera* camera = nullptr) const;
    Vector3 GetLastWorldPosition(float distance, const Camera* camera = nullptr) const;
    // World movement since the previous frame at that distance.
    Vector3 GetWorldDelta(float distance, const Camera* camera = nullptr) const {
        return GetWorldPosition(distance, camera) - GetLastWorldPosition(distance, camera);
    }
};

}  // namespace pw
