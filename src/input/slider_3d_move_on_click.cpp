/*
 * Slides a piece to a second position when it is tapped, and swaps the two places so that the next
 * tap slides it back. While enabled, the component listens for released fingers; OnFingerReleased
 * filters them and MoveSlider starts the tween. isMoving spans the whole move and makes further
 * taps wait. ChangeToNewParent is separate and moves this object through a ring of parents.
 */
#include "input/slider_3d_move_on_click.h"

#include "platform/input/finger.h"
#include "platform/input/input.h"
#include "platform/input/selectable.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace pw {

void Slider3DMoveOnClick::Declare(TypeBuilder<Slider3DMoveOnClick>& t) {
    t.field("parents", &Slider3DMoveOnClick::parents)
        .field("moveChildTransform", &Slider3DMoveOnClick::moveChildTransform)
        .field("secondPositionTransform", &Slider3DMoveOnClick::secondPositionTransform)
        .field("moveDuration", &Slider3DMoveOnClick::moveDuration)
        .field("canMove", &Slider3DMoveOnClick::canMove)
        .event("OnMoveStart", &Slider3DMoveOnClick::OnMoveStart)
        .event("OnMoveFinished", &Slider3DMoveOnClick::OnMoveFinished)
        .event("OnMoveLateFinished", &Slider3DMoveOnClick::OnMoveLateFinished)
        .field("currentParentIndex", &Slider3DMoveOnClick::currentParentIndex)
        .op("MoveSlider", &Slider3DMoveOnClick::MoveSlider)
        .op("ChangeToNewParent", &Slider3DMoveOnClick::ChangeToNewParent)
        .op("SetCanMove", &Slider3DMoveOnClick::SetCanMove)
        .check([](const Slider3DMoveOnClick& s, CheckReport& r) {
            if (!s.moveChildTransform.get()) r.Error("moveChildTransform is not set");
            if (!s.secondPositionTransform.get()) r.Error("secondPositionTransform is not set");
        });
}

void Slider3DMoveOnClick::OnEnable() {
    fingerUp_ = Input::Get().fingerUp.Subscribe([this](Finger* f) { OnFingerReleased(f); });
}

void Slider3DMoveOnClick::OnDisable() {
    // Replacing the handle drops the subscription, whose callback holds a pointer to this
    // component.
    fingerUp_ = {};
}

void Slider3DMoveOnClick::OnDestroy() {
    // The tween's completion callback uses this component, so it must not outlive it.
    Tweens::Kill(TweenId(this));
}

void Slider3DMoveOnClick::OnFingerReleased(const Finger* finger) {
    // These conditions guard the tap only; a direct call to MoveSlider does not look at canMove or
    // isMoving.
    if (!finger || !finger->tap || isMoving || !canMove) return;
    Transform* piece = moveChildTransform.get();
    if (!piece) return;
    auto* selectable = piece->gameObject()->GetComponentInParent<Selectable>();
    // The piece or one of its parents must be selected by this very finger, so a tap elsewhere
    // does not move it.
    if (!selectable || !selectable->IsSelectedBy(finger)) return;
    MoveSlider();
}

void Slider3DMoveOnClick::MoveSlider() {
    Transform* piece = moveChildTransform.get();
    Transform* second = secondPositionTransform.get();
    if (!piece || !second) {
        Log::Warning("Slider3DMoveOnClick on '" + gameObject()->name + "' has nothing to move");
        return;
    }
    // Read before the tween starts, as the piece has left this place by the time the callback
    // needs it.
    const Vector3 origin = piece->position();
    isMoving = true;
    OnMoveStart.Invoke();
    // The destination is read after OnMoveStart, so a handler may still shift the marker.
    Tweens::Move(piece, second->position(), moveDuration).SetId(this).OnComplete([this, origin] {
        OnMoveFinished.Invoke(this);
        // The marker takes the piece's old place: piece at x 0 and marker at x 2 end as piece 2,
        // marker 0. OnMoveFinished comes before this swap with isMoving still set;
        // OnMoveLateFinished comes after both, when a new move can start.
        if (Transform* marker = secondPositionTransform.get()) marker->SetPosition(origin);
        isMoving = false;
        OnMoveLateFinished.Invoke(this);
    });
}

void Slider3DMoveOnClick::ChangeToNewParent() {
    if (parents.size() < 2) return;
    // Wraps at the end: with 3 parents, index 2 goes to 0.
    currentParentIndex = (currentParentIndex + 1) % static_cast<int>(parents.size());
    // C++ keeps the sign of a remainder, so a stored index of -5 with 3 parents gives -1, which
    // would read outside the list.
    if (currentParentIndex < 0) currentParentIndex = 0;
    Transform* parent = parents[currentParentIndex].get();
    if (!parent) {
        Log::Warning("Slider3DMoveOnClick on '" + gameObject()->name + "': parent " +
                     std::to_string(currentParentIndex) + " is gone");
        // The index has already advanced, so the next call tries the parent after the lost one.
        return;
    }
    // The second argument keeps the object's place in the world while its parent changes.
    transform()->SetParent(parent, true);
}

PW_REGISTER_COMPONENT(Slider3DMoveOnClick)

}  // namespace pw
