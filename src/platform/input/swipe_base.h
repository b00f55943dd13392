#pragma once
// SwipeBase: the touch side of swipe detectors. A detector hands it a swipe (from the
// finger's start to where it was lifted, screen pixels); the base raises OnSwipe and the
// event of the screen direction the swipe points in.
//
// A swipe counts for a direction when it points within directionArc / 2 degrees of it
// (exactly on the border counts for neither side). With the default arc of 90 every swipe
// has one direction; a smaller arc ignores diagonal swipes.
#include "platform/math/math.h"
#include "platform/scene/registry.h"

namespace pw {

enum class SwipeDirection { Up, Right, Down, Left, None };

class SwipeBase : public Component {
public:
    float directionArc = 90;
    SceneEvent<> OnSwipe;
    SceneEvent<> OnSwipeUp, OnSwipeRight, OnSwipeDown, OnSwipeLeft;
    // The last swipe handed over (screen pixels), for listeners that need where it went.
    Vector2 lastSwipeFrom, lastSwipeTo;

    // Degrees clockwise from screen up, in [0, 360); 0 for no movement.
    static float ScreenAngle(Vector2 delta);
    // The direction within `arc` of the movement, or None.
    static SwipeDirection DirectionOf(Vector2 delta, float arc);
    // Raises OnSwipe, then the direction's event.
    void HandleSwipe(Vector2 from, Vector2 to);

    static void Declare(TypeBuilder<SwipeBase>& t);
};

}  // namespace pw
