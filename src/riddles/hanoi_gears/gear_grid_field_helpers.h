#pragma once
// Components beside a GearGridField that present the grid: a gear arriving on the field
// glides to it and turns to a rotation; once the grid is solved the gear on the field spins.
#include "platform/events/notification.h"
#include "riddles/hanoi_gears/gear_grid.h"

namespace pw {

class GearGridMoveGearToField : public Component {
public:
    Vector3 posRelativeToField;
    float moveTime = 0.3f;
    Handle<GearGridField> gridField;

    void Awake() override;
    static void Declare(TypeBuilder<GearGridMoveGearToField>& t);

private:
    Subscription arriving_;
};

class GearGridRotateGearToField : public Component {
public:
    Vector3 targetRotation;
    float rotationTime = 0.3f;
    Handle<GearGridField> gridField;

    void Awake() override;
    static void Declare(TypeBuilder<GearGridRotateGearToField>& t);

private:
    Subscription arriving_;
};

class GearGridRotateGearInLoopFieldDependent : public Component {
public:
    Vector3 rotateVector{0, 0, 1};
    float rotateSpeed = 90;  // degrees per second
    float rotateEnableDelay = 0;
    Handle<GearGridController> gearGridController;
    bool rotate = false;
    Handle<GearGridField> gridField;

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Declare(TypeBuilder<GearGridRotateGearInLoopFieldDependent>& t);

private:
    Routine EnableAfterDelay();
    Subscription solved_;
};

}  // namespace pw
