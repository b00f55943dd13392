/*
 * Animates the gear on a GearGridField through three components that look the field up on their
 * own object. Two subscribe in Awake to OnNewGridOnField and give each gear it reports a new move
 * or rotate tween. The third has no part in arrivals: after the controller's OnSolved and a delay
 * it sets a flag, and Update then turns whatever gear the field holds.
 */
#include "riddles/hanoi_gears/gear_grid_field_helpers.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

namespace pw {

namespace {
// Logs the missing field itself, so a caller only has to stop on null.
GearGridField* FieldBeside(Component* helper) {
    GearGridField* f = helper->GetComponent<GearGridField>();
    if (!f)
        Log::Error(std::string(helper->typeName()) + " on '" + helper->gameObject()->name +
                   "' needs a GearGridField on the same object");
    return f;
}
}  // namespace

void GearGridMoveGearToField::Declare(TypeBuilder<GearGridMoveGearToField>& t) {
    t.field("posRelativeToField", &GearGridMoveGearToField::posRelativeToField)
        .field("moveTime", &GearGridMoveGearToField::moveTime);
}

void GearGridMoveGearToField::Awake() {
    GearGridField* f = FieldBeside(this);
    gridField = f;
    if (!f) return;
    arriving_ = f->OnNewGridOnField.Subscribe([this](GearGridGear* gear) {
        // Worked out when the gear arrives, so a field that has moved since Awake is still met.
        // The offset is added as it stands, without the field's rotation or scale.
        const Vector3 to = transform()->position() + posRelativeToField;
        gear->ReplaceMoveTween(Tweens::Move(gear->transform(), to, moveTime).SetId(this));
    });
}

void GearGridRotateGearToField::Declare(TypeBuilder<GearGridRotateGearToField>& t) {
    t.field("targetRotation", &GearGridRotateGearToField::targetRotation)
        .field("rotationTime", &GearGridRotateGearToField::rotationTime);
}

void GearGridRotateGearToField::Awake() {
    GearGridField* f = FieldBeside(this);
    gridField = f;
    if (!f) return;
    arriving_ = f->OnNewGridOnField.Subscribe([this](GearGridGear* gear) {
        gear->ReplaceRotateTween(
            Tweens::LocalRotate(gear->transform(), targetRotation, rotationTime).SetId(this));
    });
}

void GearGridRotateGearInLoopFieldDependent::Declare(
    TypeBuilder<GearGridRotateGearInLoopFieldDependent>& t) {
    using C = GearGridRotateGearInLoopFieldDependent;
    t.field("rotateVector", &C::rotateVector)
        .field("rotateSpeed", &C::rotateSpeed)
        .field("rotateEnableDelay", &C::rotateEnableDelay)
        .field("gearGridController", &C::gearGridController)
        .field("rotate", &C::rotate);
}

void GearGridRotateGearInLoopFieldDependent::Awake() {
    gridField = FieldBeside(this);
}

void GearGridRotateGearInLoopFieldDependent::Start() {
    GearGridController* c = gearGridController.get();
    if (!c) {
        Log::Error("GearGridRotateGearInLoopFieldDependent on '" + gameObject()->name +
                   "' has no gear grid");
        return;
    }
    solved_ = c->OnSolved.Listen([this] { StartCoroutine(EnableAfterDelay()); });
}

Routine GearGridRotateGearInLoopFieldDependent::EnableAfterDelay() {
    co_await Wait::seconds(rotateEnableDelay);
    // The flag is also a declared field, so data can set it and have the gear spin without waiting
    // for OnSolved.
    rotate = true;
}

void GearGridRotateGearInLoopFieldDependent::Update() {
    if (!rotate) return;
    GearGridField* f = gridField.get();
    // Asked anew each frame: a gear that leaves the field is no longer turned, and one that takes
    // its place is.
    GearGridGear* gear = f ? f->CurrentGear() : nullptr;
    if (!gear) return;
    Transform* t = gear->transform();
    // The pivot is the gear's own position, so it turns without travelling. At speed 90 a frame of
    // 0.02 s adds 1.8 degrees.
    t->RotateAround(t->position(), rotateVector, rotateSpeed * Time::deltaTime());
}

PW_REGISTER_COMPONENT(GearGridMoveGearToField)
PW_REGISTER_COMPONENT(GearGridRotateGearToField)
PW_REGISTER_COMPONENT(GearGridRotateGearInLoopFieldDependent)

}  // namespace pw
