#pragma once
// LabirintManager: the rolling-ball labyrinth's gravity. At creation it points the physics
// world's gravity along the world's negative z axis, onto the board behind the ball, and
// puts back the gravity it found when the level goes.
#include "platform/scene/registry.h"

namespace pw {

class LabirintManager : public Component {
public:
    static constexpr Vector3 kGravity{0, 0, -9.8f};

    void Awake() override;
    void OnDestroy() override;

    static void Declare(TypeBuilder<LabirintManager>& t) {}

private:
    Vector3 saved_;
    bool set_ = false;
};

}  // namespace pw
