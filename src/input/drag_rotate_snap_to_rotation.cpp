/*
 * Turns the object to one of its allowed local rotations with a tween. The public entry points
 * differ in how they pick the index and in whether completion is reported, and they all end in
 * Snap, which checks the index for them. The tween carries this component as its id, which is how
 * the drag-start listener set up in Start finds and kills it.
 */
#include "input/drag_rotate_snap_to_rotation.h"

#include "input/drag_rotate_360_base.h"
#include "input/drag_rotate_base.h"
#include "input/drag_rotate_checks.h"
#include "input/drag_rotate_rules.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace pw {

void DragRotateSnapToRotation::Declare(TypeBuilder<DragRotateSnapToRotation>& t) {
    t.field("snapRotations", &DragRotateSnapToRotation::snapRotations)
        .field("snapDuration", &DragRotateSnapToRotation::snapDuration)
        .field("defaultSnapId", &DragRotateSnapToRotation::defaultSnapId)
        .event("OnSnapCompletedEvent", &DragRotateSnapToRotation::OnSnapCompletedEvent)
        .op("SnapToClosestPoint", &DragRotateSnapToRotation::SnapToClosestPoint)
        .op("SnapToPointWithId", &DragRotateSnapToRotation::SnapToPointWithId)
        .op("SnapToPointWithIdIgnoreEvents",
            &DragRotateSnapToRotation::SnapToPointWithIdIgnoreEvents)
        .op("SnapToDefaultId", &DragRotateSnapToRotation::SnapToDefaultId)
        .op("SnapToDefaultIdIgnoreEvents", &DragRotateSnapToRotation::SnapToDefaultIdIgnoreEvents)
        .op("SetDefaultSnapId", &DragRotateSnapToRotation::SetDefaultSnapId)
        .check(CheckSnapToRotation);
}

void DragRotateSnapToRotation::Start() {
    // A snap belongs to this component: turning the object again by hand stops it where it
    // is, so the snap does not fight the finger nor report a snap the player undid.
    auto stop = [this] { Tweens::Kill(TweenId(this)); };
    // DragRotateBase is tried first, so with both drivers on the object the 360 one is not
    // listened to. With neither, no drag interrupts a snap.
    if (auto* d = GetComponent<DragRotateBase>())
        dragStart_ = d->onRotationStartEvent.Listen(stop);
    else if (auto* d360 = GetComponent<DragRotate360Base>())
        dragStart_ = d360->OnRotationStartEvent.Listen(stop);
}

void DragRotateSnapToRotation::SnapToClosestPoint() {
    // The entries are local, so they are compared with the local rotation. With entries at 0, 90
    // and 180 about z, an object at 100 goes to id 1. During a running snap the choice follows the
    // rotation of the moment, not the target of that snap.
    const int id = NearestRotationIndex(snapRotations, transform()->localRotation());
    if (id < 0) {
        Log::Error("DragRotateSnapToRotation on '" + gameObject()->name +
                   "': no snap rotations to choose from");
        return;
    }
    Snap(id, true);
}

void DragRotateSnapToRotation::SnapToPointWithId(int id) {
    Snap(id, true);
}

void DragRotateSnapToRotation::SnapToPointWithIdIgnoreEvents(int id) {
    Snap(id, false);
}

void DragRotateSnapToRotation::SnapToDefaultId() {
    Snap(defaultSnapId, true);
}

void DragRotateSnapToRotation::SnapToDefaultIdIgnoreEvents() {
    Snap(defaultSnapId, false);
}

void DragRotateSnapToRotation::Snap(int id, bool raiseEvent) {
    // SetDefaultSnapId stores its value unchecked, so a bad default is caught here. The object
    // then stays where it is and no completion event follows.
    if (id < 0 || id >= static_cast<int>(snapRotations.size())) {
        Log::Error("DragRotateSnapToRotation on '" + gameObject()->name + "': snap id " +
                   std::to_string(id) + " is outside the " + std::to_string(snapRotations.size()) +
                   " snap rotations");
        return;
    }
    // Identified by this component, so that the tween ends with it.
    Tween tw = Tweens::LocalRotateQuaternion(transform(), Quaternion::Euler(snapRotations[id]),
                                             snapDuration)
                   .SetId(this);
    // The IgnoreEvents variants attach no callback, so code that waits for OnSnapCompletedEvent
    // hears nothing from them.
    if (raiseEvent) tw.OnComplete([this] { OnSnapCompletedEvent.Invoke(); });
}

PW_REGISTER_COMPONENT(DragRotateSnapToRotation)
PW_REGISTER_COMPONENT(DragRotateBackToRotation)

}  // namespace pw
