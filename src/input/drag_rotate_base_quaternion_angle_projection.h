#pragma once
// DragRotateBaseQuaternionAngleProjection: a lever, pointer or gear that follows the turns of
// a DragRotateBaseQuaternion, multiplied by a lever factor.
#include <cstdint>

#include "input/drag_rotate_base_quaternion.h"
#include "input/lever_rules.h"
#include "platform/scene/registry.h"

namespace pw {

class DragRotateBaseQuaternionAngleProjection : public Component {
public:
    Handle<DragRotateBaseQuaternion> dragRotateBaseQuaternion;
    Vector3Int axisToRotate{0, 0, 0};
    float leverMultiplier = 0;
    // The driver's angle at the previous step; kept between drags.
    Vector3 lastAngle;
    static constexpr float maxAngleChangeInOneUpdate = kMaxAngleChangeInOneUpdate;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Declare(TypeBuilder<DragRotateBaseQuaternionAngleProjection>& t);

private:
    void Project();
    void Unlisten();

    // The driver this follower listens to, and its listener there (0: none).
    Handle<DragRotateBaseQuaternion> listenedTo_;
    uint64_t listener_ = 0;
    bool warned_ = false;
};

}  // namespace pw
