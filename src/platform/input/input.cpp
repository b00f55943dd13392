/*
 * Turns queued raw events into the fingers, gestures and notifications of one frame. InputFeed
 * only appends to the queue; Update, run by a frame hook, drains it, classifies lifted fingers as
 * taps or swipes and then raises the callbacks. Fingers are owned by fingers_, while fingerPtrs_
 * is a view of them rebuilt in each Update, so a Finger pointer is good only until the lifted
 * finger is erased in a later Update. The static helpers at the end compute group movement from
 * each finger's current and last positions.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/input/selectable.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"

namespace pw {

void InputFeed::FingerDown(int index, Vector2 screen) {
    input_.queue_.push_back({Input::Event::Down, index, screen});
}
void InputFeed::FingerMove(int index, Vector2 screen) {
    input_.queue_.push_back({Input::Event::Move, index, screen});
}
void InputFeed::FingerUp(int index) {
    input_.queue_.push_back({Input::Event::Up, index, {}});
}
void InputFeed::PointerMove(Vector2 screen) {
    input_.queue_.push_back({Input::Event::Pointer, 0, screen});
}
void InputFeed::BackKey() {
    input_.queue_.push_back({Input::Event::Back});
}
void InputFeed::SetGyroscopeSupported(bool supported) {
    Input::Event e{Input::Event::GyroSupported};
    e.flag = supported;
    input_.queue_.push_back(e);
}
void InputFeed::SetAttitude(Quaternion attitude) {
    Input::Event e{Input::Event::Attitude};
    e.q = attitude;
    input_.queue_.push_back(e);
}

Input::Input(Engine& engine) : engine_(engine), feed_(*this) {
    engine.AddFrameHook(FramePhase::Input, hook_order::kTouchInput, [this] { Update(); });
}

Input::~Input() = default;

Input& Input::Get() {
    return Engine::Current().Service<Input>();
}

// At 400 dpi this is 200 / 400 = 0.5, so a move of 100 pixels counts as 50.
float Input::ScalingFactor() {
    return kReferenceDpi / Screen::dpi();
}

bool Input::IsOverUi(Vector2 screen) const {
    return uiHitTester_ && uiHitTester_->IsOverBlockingUi(screen);
}

// Skips fingers already lifted. When a slot gets an up and a new down in one frame, the down
// therefore makes a second finger with the same index and its own id.
Finger* Input::ByIndex(int index) {
    for (auto& f : fingers_)
        if (f->index == index && f->set) return f.get();
    return nullptr;
}

Finger* Input::FindFinger(uint64_t id) const {
    for (auto& f : fingers_)
        if (f->id == id) return f.get();
    return nullptr;
}

std::vector<Finger*> Input::GetFingers(bool ignoreStartedOverGui, bool ignoreIsOverGui,
                                       int requiredCount) const {
    std::vector<Finger*> out;
    for (Finger* f : fingerPtrs_) {
        if (ignoreStartedOverGui && f->startedOverGui) continue;
        if (ignoreIsOverGui && f->isOverGui) continue;
        out.push_back(f);
    }
    if (requiredCount > 0 && static_cast<int>(out.size()) != requiredCount) out.clear();
    return out;
}

// The empty callback is there only to be counted: gyroscopeInUse asks whether any subscription is
// left. On a device not yet known to have a gyroscope, the token still counts, and a later
// GyroSupported event switches it on. The interval of the latest caller replaces earlier ones.
Subscription Input::UseGyroscope(float updateInterval) {
    gyro_.enabled = gyro_.supported;
    gyro_.updateInterval = updateInterval;
    return gyroUsers_.Subscribe([] {});
}

void Input::Update() {
    const float dt = Time::unscaledDeltaTime();
    std::erase_if(fingers_, [](const std::unique_ptr<Finger>& f) { return f->up; });
    for (auto& f : fingers_) {
        // Copied before the queue is applied, so several moves in one frame add up to one delta
        // from the previous frame's position.
        f->lastScreenPosition = f->screenPosition;
        f->down = f->tap = f->swipe = false;
        f->tapCount = 0;
        f->age += dt;
    }
    backKeyDown_ = false;
    // The last user of the gyroscope is gone: it goes off until someone asks again.
    if (!gyroscopeInUse()) gyro_.enabled = false;

    std::vector<Finger*> downs;
    while (!queue_.empty()) {
        const Event e = queue_.front();
        queue_.pop_front();
        switch (e.kind) {
            case Event::Down: {
                // Keeps at most one finger on the screen per slot. The finger is not added to
                // downs, so fingerDown is not raised for it again.
                if (Finger* f = ByIndex(e.index)) {
                    Log::Warning("Finger " + std::to_string(e.index) +
                                 " went down while already down; taken as a move");
                    f->screenPosition = e.at;
                    break;
                }
                auto f = std::make_unique<Finger>();
                f->id = ++nextId_;
                f->index = e.index;
                // All three start equal, so a new finger has no delta in its first frame and does
                // not make a group's movement jump.
                f->screenPosition = f->lastScreenPosition = f->startScreenPosition = e.at;
                f->down = f->set = true;
                f->startedOverGui = IsOverUi(e.at);
                downs.push_back(f.get());
                fingers_.push_back(std::move(f));
                break;
            }
            case Event::Move:
                if (Finger* f = ByIndex(e.index))
                    f->screenPosition = e.at;
                else
                    Log::Warning("Finger " + std::to_string(e.index) +
                                 " moved while not down; ignored");
                break;
            // An up carries no position: the finger is lifted where its last down or move left it.
            case Event::Up:
                if (Finger* f = ByIndex(e.index)) {
                    f->set = false;
                    f->up = true;
                } else {
                    Log::Warning("Finger " + std::to_string(e.index) +
                                 " lifted while not down; ignored");
                }
                break;
            case Event::Pointer:
                pointer_ = e.at;
                break;
            case Event::Back:
                backKeyDown_ = true;
                break;
            case Event::GyroSupported:
                gyro_.supported = e.flag;
                gyro_.enabled = e.flag && gyroscopeInUse();
                break;
            case Event::Attitude:
                // Reports that arrive while the gyroscope is off are dropped, and the last
                // attitude taken stays readable.
                if (gyro_.supported && gyro_.enabled) gyro_.attitude = e.q;
                break;
        }
    }

    const double now = Time::unscaledTimeAsDouble();
    fingerPtrs_.clear();
    for (auto& f : fingers_) {
        fingerPtrs_.push_back(f.get());
        f->RecordSnapshot();
        f->isOverGui = IsOverUi(f->screenPosition);
        if (!f->up) continue;
        // The straight distance from the start, not the length of the path: a finger that circles
        // back to its start has hardly moved.
        const float moved = f->SwipeScaledDelta().magnitude();
        // With the default thresholds, a lift after 0.1 s and 20 scaled pixels is a tap, and one
        // after 0.1 s and 80 is a swipe. After 0.3 s, 20 is neither and 80 is still a swipe.
        if (f->age <= tapThreshold && moved < swipeThreshold) {
            f->tap = true;
            // Compared with the previous tap, not the first of the row. By default, taps in one
            // place at 1.0, 1.3 and 1.6 s count 1, 2 and 3; another at 2.1 s comes 0.5 s later and
            // starts again at 1.
            const bool again = now - lastTapTime_ <= multiTapTime &&
                               (f->screenPosition - lastTapAt_).magnitude() <= multiTapDistance;
            f->tapCount = again ? lastTapCount_ + 1 : 1;
            lastTapCount_ = f->tapCount;
            lastTapTime_ = now;
            lastTapAt_ = f->screenPosition;
        } else if (f->age <= swipeMaxAge && moved >= swipeThreshold) {
            f->swipe = true;
        }
    }
    // The finger that went down first wins over any Pointer event applied above.
    if (!fingerPtrs_.empty()) pointer_ = fingerPtrs_.front()->screenPosition;

    // Notifications: callbacks may queue input (next frame) but never change this frame's.
    const std::vector<Finger*> frame = fingerPtrs_;
    // These pointers stay good through the callbacks, because fingers are erased only at the start
    // of the next Update.
    for (Finger* f : downs) {
        if (!f->startedOverGui) SelectUnder(f);
        fingerDown.Raise(f);
    }
    for (Finger* f : frame) fingerUpdate.Raise(f);
    for (Finger* f : frame) {
        if (!f->up) continue;
        fingerUp.Raise(f);
        // Walks a copy, so the loop does not depend on the instance list staying unchanged while
        // Deselect runs.
        for (Selectable* s : std::vector<Selectable*>(Selectable::Instances()))
            if (s->deselectOnUp && s->IsSelectedBy(f)) s->Deselect();
    }
    for (Finger* f : frame)
        if (f->tap) fingerTap.Raise(f);
    for (Finger* f : frame)
        if (f->swipe) fingerSwipe.Raise(f);
    if (!frame.empty()) gesture.Raise(frame);
    if (backKeyDown_) backKey.Raise();
}

// Tries the 3D colliders first, triggers included, and looks for a 2D collider only when the ray
// hits none. A 3D collider without a Selectable therefore still hides a 2D one.
void Input::SelectUnder(Finger* f) {
    Camera* cam = Camera::main();
    if (!cam) return;
    const Ray ray = cam->ScreenPointToRay(f->screenPosition);
    Collider* hit = nullptr;
    RaycastHit h;
    if (Physics::Raycast(ray, &h, Physics::kInfinity, LayerMask::kDefaultRaycastLayers,
                         QueryTriggerInteraction::Collide)) {
        hit = h.collider;
    } else if (ray.direction.z != 0) {
        // Where the ray crosses the plane z = 0: from z = -10 with direction z = 1, t is 10. A
        // negative t means the plane lies behind the ray's start.
        const float t = -ray.origin.z / ray.direction.z;
        if (t >= 0) {
            const Vector3 p = ray.GetPoint(t);
            hit = Physics::OverlapPoint2D({p.x, p.y});
        }
    }
    if (!hit) return;
    // Climbs from the collider to the nearest ancestor with an active, enabled Selectable, so a
    // collider on a child selects its parent.
    for (GameObject* o = hit->gameObject(); o; o = o->parent()) {
        if (auto* s = o->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) {
            s->SelectBy(f);
            return;
        }
    }
}

Vector2 Input::ScreenCenter(const std::vector<Finger*>& fingers) {
    Vector2 sum;
    for (Finger* f : fingers) sum = sum + f->screenPosition;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

Vector2 Input::LastScreenCenter(const std::vector<Finger*>& fingers) {
    Vector2 sum;
    for (Finger* f : fingers) sum = sum + f->lastScreenPosition;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

Vector2 Input::ScreenDelta(const std::vector<Finger*>& fingers) {
    return ScreenCenter(fingers) - LastScreenCenter(fingers);
}

Vector2 Input::ScaledDelta(const std::vector<Finger*>& fingers) {
    return ScreenDelta(fingers) * ScalingFactor();
}

// Averages each finger's turn about the group's centre. Each frame's positions are taken from that
// frame's own centre, so moving all fingers together gives no twist.
float Input::TwistDegrees(const std::vector<Finger*>& fingers) {
    if (fingers.size() < 2) return 0;
    const Vector2 c = ScreenCenter(fingers), lc = LastScreenCenter(fingers);
    float sum = 0;
    int n = 0;
    for (Finger* f : fingers) {
        const Vector2 a = f->lastScreenPosition - lc, b = f->screenPosition - c;
        // A finger exactly on the centre has no direction, so it is left out of both the sum and
        // the count.
        if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) continue;
        // Brought into -180 to 180 below: a finger going from 170 to -170 degrees gives -340,
        // which becomes 20, the short way round.
        float d = (std::atan2(b.y, b.x) - std::atan2(a.y, a.x)) * Mathf::Rad2Deg;
        while (d > 180) d -= 360;
        while (d < -180) d += 360;
        sum += d;
        ++n;
    }
    return n ? sum / static_cast<float>(n) : 0;
}

// Compares the summed distances to the centre. Two fingers going from 100 to 150 pixels apart give
// sums of 100 and 150, so 1.5.
float Input::PinchScale(const std::vector<Finger*>& fingers) {
    if (fingers.size() < 2) return 1;
    const Vector2 c = ScreenCenter(fingers), lc = LastScreenCenter(fingers);
    float now = 0, last = 0;
    for (Finger* f : fingers) {
        now += (f->screenPosition - c).magnitude();
        last += (f->lastScreenPosition - lc).magnitude();
    }
    // When the fingers coincide in either frame the scale stays 1, which avoids a division by zero
    // and a scale of 0.
    return last > 0 && now > 0 ? now / last : 1;
}

}  // namespace pw
