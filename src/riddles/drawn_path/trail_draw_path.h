#pragma once
// The drawing surface: each accepted finger draws a line along where it has been; when the
// finger lifts, the path checker decides whether the line stays or fades away.
#include <cstdint>
#include <vector>

#include "motion/path_follower.h"
#include "platform/events/notification.h"
#include "platform/input/finger_filter.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/registry.h"
#include "platform/tween/ease.h"

namespace pw {

struct TrailRendererMoveScaleData {
    Vector3 positionChange;
    float scaleFactor = 1;
    float delay = 0;
    float time = 1;
    Ease easeType = Ease::Linear;

    static void Declare(RecordBuilder<TrailRendererMoveScaleData>& r) {
        r.field("positionChange", &TrailRendererMoveScaleData::positionChange)
            .field("scaleFactor", &TrailRendererMoveScaleData::scaleFactor)
            .field("delay", &TrailRendererMoveScaleData::delay)
            .field("time", &TrailRendererMoveScaleData::time)
            .field("easeType", &TrailRendererMoveScaleData::easeType);
    }
};

class TrailDrawPath : public Component {
public:
    // One drawing finger's line; the finger is 0 once it has lifted.
    struct FingerData {
        uint64_t finger = 0;
        Handle<LineRenderer> Line;
        float Age = 0;
        float Width = 0;
    };

    FingerFilter Use;
    float ScreenDepth = 10;  // distance from the camera the drawing lies at
    AssetPath LineTemplate;  // carries a LineRenderer
    int MaxTrails = -1;      // negative: no limit
    float FadeTime = 1;
    Color StartColor = Color::white();
    Color EndColor = Color::white();
    bool canDraw = true;
    Handle<PathFollower> pathFollower;
    TrailRendererMoveScaleData moveScaleTrailData;
    Handle<LineRenderer> currentLine;
    SceneEvent<> onDrawStartEvent;
    std::vector<FingerData> fingerDatas;

    // The path checker lets drawing start (or stops it) through this.
    void SetCanDraw(bool v) { canDraw = v; }
    // Carries the accepted drawing into the scene: every point to p * scaleFactor + change.
    void MoveAndScaleCurrentLine();
    void AddFinger(const Finger* f) { Use.AddFinger(f); }
    void RemoveFinger(const Finger* f) { Use.RemoveFinger(f); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }
    // Points from the finger's path while it is down; fading once it has lifted.
    void UpdateLine(FingerData& data, const Finger* finger, LineRenderer* line);
    void HandleFingerUp(Finger* finger);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    static void Declare(TypeBuilder<TrailDrawPath>& t);

private:
    FingerData* RecordOf(uint64_t finger);
    void Release(FingerData& data);
    Subscription fingerUp_;
    // Fingers turned away by MaxTrails, remembered until they lift.
    std::vector<uint64_t> refused_;
};

}  // namespace pw
