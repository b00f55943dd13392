#pragma once
// Drag-translate drivers. DragTranslateBase moves its object so that it follows the finger
// on the screen along chosen local axes, inside a box; DragTranslate3D converts the finger's
// movement to world space at the depth of the draggable object under the finger.
// DragTranslatePositionRangeFeature clamps DragTranslateBase's next position once more.
#include "input/drag_translate_lock_axis.h"
#include "platform/input/finger_filter.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"

namespace pw {

inline constexpr const char* kNoDragCameraLog =
    "Failed to find camera. Either tag your camera as MainCamera, or set one in this component.";

// What both drivers share: the finger filter, the drag switches and events, and starting,
// stepping and ending a drag as the filtered fingers move. Registered for its fields; data
// adds one of the two drivers.
class DragTranslateDriver : public Component {
public:
    Handle<Camera> camera;
    FingerFilter Use;
    int requiredFingerCount = 0;  // declared for scene data; not used
    bool canDrag = false;
    bool ignoreMove = false;
    bool dragging = false;
    SceneEvent<> OnDragStartEvent;
    SceneEvent<> OnDragUpdateEvent;
    SceneEvent<> OnDragEndEvent;

    bool CanDrag() const { return canDrag; }
    void SetCanDrag(bool v) { canDrag = v; }
    bool IgnoreMove() const { return ignoreMove; }
    void SetIgnoreMove(bool v) { ignoreMove = v; }
    bool Dragging() const { return dragging; }
    // Stores the value and raises the start (true) or end (false) event.
    void SetDragging(bool v);
    void AddFinger(const Finger* finger) { Use.AddFinger(finger); }
    void RemoveFinger(const Finger* finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    void Awake() override;
    void Update() override;

    static void Declare(TypeBuilder<DragTranslateDriver>& t);

protected:
    virtual void Init();
    // One move for the first filtered finger, which moved this frame.
    virtual void DragStep(const Finger& finger) = 0;
};

class DragTranslateBase : public DragTranslateDriver {
public:
    // Local axes that follow the finger (a component other than 0).
    Vector3Int axisToTranslate{0, 0, 0};
    bool negativeInputX = false;
    bool negativeInputY = false;
    float deltaMultiplier = 1;
    DragTranslateLockAxis moveRange;
    // The local position about to be applied.
    Vector3 newTranslatePosition;
    Vector3 remainingTranslation;  // declared for scene data; not used
    // After clamping, before applying: add-ons may change newTranslatePosition.
    SceneEvent<> specialPositionFeaturesEvent;

    Vector3 NewTranslatePosition() const { return newTranslatePosition; }
    void SetNewTranslatePosition(Vector3 v) { newTranslatePosition = v; }

    static void Declare(TypeBuilder<DragTranslateBase>& t);

protected:
    void DragStep(const Finger& finger) override { Translate(finger.ScreenDelta()); }
    // The move step for this frame's screen delta.
    virtual void Translate(Vector2 screenDelta);
};

class DragTranslate3D : public DragTranslateDriver {
public:
    // Per axis (world axes, or the object's own with moveInLocalSpace): 1 follows, -1
    // follows reversed, anything else stays.
    Vector3Int moveableAxes{1, 1, 1};
    DragTranslateLockAxis moveRange;
    bool moveInLocalSpace = false;
    bool moveByScreenDelta = false;
    float translateSpeed = 0;
    // Distance of the latest ray hit on the "Swipeable" layer.
    float lastDistance = 0;

    static void Declare(TypeBuilder<DragTranslate3D>& t);

protected:
    void DragStep(const Finger& finger) override { Translate(finger); }
    virtual void Translate(const Finger& finger);
};

class DragTranslatePositionRangeFeature : public Component {
public:
    Vector3 minValues;
    Vector3 maxValues;
    Handle<DragTranslateBase> dragTranslateBase;

    void Awake() override;
    void Start() override;

    static void Declare(TypeBuilder<DragTranslatePositionRangeFeature>& t);

private:
    Subscription listening_;
};

}  // namespace pw
