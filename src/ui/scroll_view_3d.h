#pragma once
// The 3D carousel: objects on a ring, the active one in front at full size, the others
// around the circle smaller the further they are from it; a swipe turns the ring by one
// place. Objects can leave the ring and come back. Every movement is a tween identified
// by the ring's object.
#include <vector>

#include "platform/scene/registry.h"
#include "platform/time/routine.h"
#include "platform/tween/ease.h"

namespace pw {

// Marks an object on the ring.
class ScrollView3DElement : public Component {
public:
    // The ring slot the object sits in, written by every layout.
    int32_t elementId = 0;
    SceneEvent<> OnActiveElementEvent;
    SceneEvent<> OnInactiveElementEvent;

    static void Declare(TypeBuilder<ScrollView3DElement>& t);
};

class ScrollView3DCircle : public Component {
public:
    std::vector<Handle<ScrollView3DElement>> objectsOnScrollView;
    // One local position per ring slot, rebuilt by every layout.
    std::vector<Vector3> scrollViewObjectsPosition;
    int32_t activeElementId = 0;
    bool quadraticScale = false;
    float closestElementScale = 1;
    float furthestElementScale = 0.5f;
    float radius = 1;
    // The assumed duration of one turn in the start animation.
    float rotationTime = 0.5f;
    Ease rotationEaseType = Ease::OutQuad;  // kept for the data; no movement uses it
    float scaleTime = 0.5f;
    Ease scaleEaseType = Ease::OutQuad;
    float moveObjectTime = 0.5f;
    Ease moveEaseType = Ease::OutQuad;
    float snapBackTime = 0.25f;
    Ease snapBackEaseType = Ease::OutBack;
    // The ring slot of the object added back last, or -1.
    int32_t addedElementId = -1;
    int32_t onStartSwipeCount = 0;
    float startDelay = 0;
    float delayBetweenSwipes = 0;
    bool startAnimationRunning = false;
    SceneEvent<> onStartAnimationEnd;
    SceneEvent<> onSwipe;
    // False while an added object has not been laid out yet.
    bool canSwipe = true;

    int ActiveElementId() const { return activeElementId; }
    // Wraps once into the list (further out than one wrap: into the list all the same, with
    // a warning); the old object hears it is inactive, the new one active.
    void SetActiveElementId(int value);

    // Turns the ring by one place (left: the next object comes to the front).
    void Swipe(bool left);
    // The same turn without the checks (the start animation's).
    void SwipeStartAnimation(bool left);
    // Lays all objects out, at once or animated.
    void SetObjectsOnScrollView(bool instant);
    // Moves the element back to its slot's position.
    void SnapObjectBackToScrollView(ScrollView3DElement* element);
    // Puts a removed element back at the end of the list; it moves on ResetPosition.
    void AddObjectToScrollView(ScrollView3DElement* element);
    void RemoveObjectFromScrollView(ScrollView3DElement* element);
    // Brings the element added last to the ring's centre, then lays the ring out again.
    void ResetPosition(ScrollView3DElement* element);
    // Switches the depth-aware drag on every object of the ring.
    void EnableDragTranslate3D(bool enable);
    // Scales everything to nothing, then destroys the ring with all on it.
    void DestroyScrollViewWithAnimation();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Declare(TypeBuilder<ScrollView3DCircle>& t);

private:
    // The objects still there, in list order.
    std::vector<ScrollView3DElement*> Elements() const;
    int IndexOf(const ScrollView3DElement* element) const;
    void ScaleObjects(bool instant);
    void Turn(bool left);
    Routine StartAnimation();
    RoutineHandle startAnimation_;
    // The element added back last: only it may be pulled to the centre, whatever slot
    // number another element now shows.
    Handle<ScrollView3DElement> addedElement_;
};

// The calls scene events make into the ring for the element on the relay's own object.
// Only its named kinds are put on objects.
class CarouselRelay : public Component {
public:
    ~CarouselRelay() override = 0;

    Handle<ScrollView3DCircle> scrollView3DCircle;
    // The element on this object, looked up at creation.
    Handle<ScrollView3DElement> scrollViewElement;

    void Awake() override { scrollViewElement = GetComponent<ScrollView3DElement>(); }

    // Makes the ring the parent of this object.
    void ParentElementToScrollView();
    void AddToScrollView();
    void RemoveFromScrollView();
    void SnapBackToScrollView();
    void ResetPositionOnScrollView();

    static void Declare(TypeBuilder<CarouselRelay>& t);

private:
    // The ring, or nullptr with a warning naming what is missing.
    ScrollView3DCircle* Ring(const char* operation);
};

// The carousel's own per-object relay.
class ScrollView3DMenager : public CarouselRelay {
public:
    static void Declare(TypeBuilder<ScrollView3DMenager>& t) { t.base<CarouselRelay>(); }
};

}  // namespace pw
