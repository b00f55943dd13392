#pragma once
// How touch input learns whether a screen point is over a blocking interface element. The
// UI layer implements it and hands it to Input::SetUiHitTester; without one nothing is over
// the UI.
#include "platform/math/vector2.h"

namespace pw {

class UiHitTester {
public:
    virtual ~UiHitTester() = default;
    // True when a raycast-blocking interface element lies under the screen point.
    virtual bool IsOverBlockingUi(Vector2 screenPoint) const = 0;
};

}  // namespace pw
