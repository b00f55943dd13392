#pragma once
// A glow that runs along a cable's spline once, growing as it leaves and shrinking as it
// arrives, then goes.
#include "platform/render/spline.h"
#include "platform/scene/registry.h"

namespace pw {

class CableFollower : public Component {
public:
    float rate = 0;  // position along the spline in nodes, 0 .. node count - 1
    Handle<Spline> spline;
    Vector3 scale = Vector3::one();  // its own size, taken at creation
    float scaleUpDuration = 0.2f;
    float scaleDownDuration = 0.2f;

    // Runs along `s` over `duration` seconds (from the last node back when not forward).
    void FollowCable(Spline* s, float duration, bool forward);

    void Awake() override;
    void LateUpdate() override;
    static void Declare(TypeBuilder<CableFollower>& t);

private:
    void Place();
};

}  // namespace pw
