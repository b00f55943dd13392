/*
 * Keeps account of the weights on two arms, tilts both arms by the difference in load and raises
 * an event when the loads balance. AddWeigth picks a place and adds to the arm's total;
 * MoveObjectToPlace then carries the object there, so it has to come second. Neither adding nor
 * removing turns the arms: the scale reads the totals when one of its rotation methods is called.
 * The `placed` flags, a weight's `place` and the arm's list of carried weights change together and
 * must stay in step.
 */
#include "riddles/cups_scales/weigth_scale.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace pw {

void Weigth::Declare(TypeBuilder<Weigth>& t) {
    t.field("specialWeigth", &Weigth::specialWeigth)
        .field("weigth", &Weigth::weigth)
        .field("place", &Weigth::place)
        .check([](const Weigth& w, CheckReport& r) {
            if (w.weigth <= 0) r.Error("weigth must be above 0");
            // An ordinary weight may leave `place` empty, since AddWeigth assigns one.
            if (w.specialWeigth && w.place.empty()) r.Error("a special weight needs its own place");
        });
}

// --- arm ---

void WeigthScaleArmController::Declare(TypeBuilder<WeigthScaleArmController>& t) {
    t.field("slotPlace", &WeigthScaleArmController::slotPlace)
        .field("places", &WeigthScaleArmController::places)
        .field("weigth", &WeigthScaleArmController::weigth)
        .field("currentPlace", &WeigthScaleArmController::currentPlace)
        .event("OnItemMovedToPlace", &WeigthScaleArmController::OnItemMovedToPlace)
        .op("AddWeigth", &WeigthScaleArmController::AddWeigth)
        .op("RemoveWeigth", &WeigthScaleArmController::RemoveWeigth)
        .op("MoveObjectToPlace", &WeigthScaleArmController::MoveObjectToPlace)
        .op("ChangeRotation", &WeigthScaleArmController::ChangeRotation);
}

// Compares the objects behind the handles. A handle that resolves to nothing would match a null
// `w`, so the callers here test for null first.
bool WeigthScaleArmController::Carries(const pw::Weigth* w) const {
    return std::any_of(carried_.begin(), carried_.end(),
                       [w](const Handle<pw::Weigth>& h) { return h.get() == w; });
}

// Whatever can refuse the weight comes before the first change, so a false result leaves arm and
// weight as they were. With place A taken, place B free and a total of 3, adding an ordinary
// weight of 2 marks B, stores B in the weight and makes the total 5.
bool WeigthScaleArmController::AddWeigth(pw::Weigth* w) {
    if (!w || Carries(w)) return false;
    WeigthScalePlace* place = nullptr;
    if (w->specialWeigth) {
        place = w->place.get();
    } else {
        // The first free place in list order wins; entries that resolve to nothing are passed
        // over.
        for (const Handle<WeigthScalePlace>& h : places)
            if (WeigthScalePlace* p = h.get(); p && !p->placed) {
                place = p;
                break;
            }
    }
    // A full arm would count a weight it has no place to show.
    if (!place) return false;
    place->placed = true;
    // Kept on the weight so that MoveObjectToPlace finds its target and RemoveWeigth knows which
    // place to free.
    if (!w->specialWeigth) w->place = place;
    // MoveObjectToPlace falls back on this for an object without a Weigth component.
    currentPlace = place;
    weigth += w->weigth;
    carried_.push_back(w);
    return true;
}

// Reverses AddWeigth. The Carries test keeps a repeated call, or a call on the wrong arm, from
// subtracting a weight that was not counted here.
void WeigthScaleArmController::RemoveWeigth(pw::Weigth* w) {
    if (!w || !Carries(w)) return;
    carried_.erase(std::remove_if(carried_.begin(), carried_.end(),
                                  [w](const Handle<pw::Weigth>& h) { return h.get() == w; }),
                   carried_.end());
    weigth -= w->weigth;
    if (carried_.empty()) weigth = 0;  // no float dust left on an empty arm
    // An ordinary weight gives its place up, so the next arm can assign another; the flag is
    // cleared before the reset because the place is reached through that handle. A special weight
    // keeps its place for the next time.
    if (!w->specialWeigth) {
        if (WeigthScalePlace* p = w->place.get()) p->placed = false;
        w->place.reset();
    } else if (WeigthScalePlace* p = w->place.get()) {
        p->placed = false;
    }
}

void WeigthScaleArmController::MoveObjectToPlace(GameObject* object) {
    if (!object) return;
    const pw::Weigth* w = object->GetComponent<pw::Weigth>();
    // A weight the arm refused has no place here; it must not cover another weight's.
    if (w && !Carries(w)) return;
    const WeigthScalePlace* place = w ? w->place.get() : currentPlace.get();
    if (!place) return;
    Transform* t = object->transform();
    // The event hangs on the move alone, so it is raised once although two tweens run. Both use
    // the transform as their id, which keeps them apart from the tilt tween, whose id is the arm.
    Tweens::Move(t, place->transform()->position(), 0.3f).SetId(t).OnComplete([this] {
        OnItemMovedToPlace.Invoke();
    });
    Tweens::RotateQuaternion(t, place->transform()->rotation(), 0.3f).SetId(t);
}

void WeigthScaleArmController::ChangeRotation(float angle) {
    Tweens::Kill(this);  // a running tilt would carry the arm away again
    transform()->SetLocalEulerAngles({0, angle, 0});
}

// The previous tilt is killed first, so two tweens never drive the same rotation. OutBack swings a
// little past the angle and then settles on it.
void WeigthScaleArmController::TweenChangeRotation(float angle, float time) {
    Tweens::Kill(this);
    Tweens::LocalRotate(transform(), {0, angle, 0}, time).SetEase(Ease::OutBack).SetId(this);
}

// Gives the slot the inverse of the arm's rotation, so a slot directly under the arm stays level
// with the arm's parent: an arm turned by 20 gives its slot -20 about the same axis. It is
// repeated per frame because the rotation changes while a tilt runs.
void WeigthScaleArmController::LateUpdate() {
    if (Slot* s = slotPlace.get())
        s->transform()->SetLocalRotation(Quaternion::Inverse(transform()->localRotation()));
}

void WeigthScaleArmController::OnDestroy() {
    Tweens::Kill(this);
}

// The same counter-turn for `weigthPlace`, taken from this object's own rotation.
void WeigthScaleArmRotateHandle::LateUpdate() {
    if (Transform* p = weigthPlace.get())
        p->SetLocalRotation(Quaternion::Inverse(transform()->localRotation()));
}

// --- scale ---

void WeigthScaleController::Declare(TypeBuilder<WeigthScaleController>& t) {
    t.field("leftArm", &WeigthScaleController::leftArm)
        .field("rightArm", &WeigthScaleController::rightArm)
        .field("maxWeigth", &WeigthScaleController::maxWeigth)
        .field("maxArmRotation", &WeigthScaleController::maxArmRotation)
        .event("OnSameWeigth", &WeigthScaleController::OnSameWeigth)
        .op("TweenSetWeightScaleRotation", &WeigthScaleController::TweenSetWeightScaleRotation)
        .op("SetWeightScaleRotation", &WeigthScaleController::SetWeightScaleRotation)
        .op("RemoveFromSlot", &WeigthScaleController::RemoveFromSlot)
        .check([](const WeigthScaleController& c, CheckReport& r) {
            const std::vector<std::string> errors = c.DataErrors();
            for (const std::string& e : errors) r.Error(e);
            // The search needs data without errors: Weights assigns a special weight to the right
            // arm whenever the left one does not own its place, which holds only if one of the two
            // does.
            if (!errors.empty()) return;
            int left = 0, right = 0;
            const std::vector<riddles::ScaleWeight> weights = c.Weights(left, right);
            if (!riddles::FindBalancedPlacement(weights, left, right)) {
                r.Error("no placement of the " + std::to_string(weights.size()) +
                        " weights balances the scale");
                return;
            }
            r.Proven("a balancing placement among the " + std::to_string(weights.size()) +
                     " weights");
        });
}

// Data errors are logged but do not stop the scale; the arms still swing to the angle of their
// starting totals.
void WeigthScaleController::Start() {
    for (const std::string& e : DataErrors())
        Log::Error("Scale '" + gameObject()->name + "': " + e);
    TweenSetWeightScaleRotation(0.5f);
}

// An unset arm counts as a load of 0. No earlier result is remembered, so each call that finds the
// scale balanced raises OnSameWeigth again; calling this merely to read the angle has that side
// effect.
float WeigthScaleController::ReturnWeigthScaleRotation() {
    const float left = leftArm ? leftArm->weigth : 0;
    const float right = rightArm ? rightArm->weigth : 0;
    if (riddles::ScaleBalanced(left, right)) {
        OnSameWeigth.Invoke();
        return 0;
    }
    return riddles::ScaleArmAngle(left, right, maxWeigth, maxArmRotation);
}

void WeigthScaleController::TweenSetWeightScaleRotation(float time) {
    // Asked once for both arms, so a balanced scale raises its event once per call.
    const float angle = ReturnWeigthScaleRotation();
    for (WeigthScaleArmController* arm : {leftArm.get(), rightArm.get()})
        if (arm) arm->TweenChangeRotation(angle, time);
}

void WeigthScaleController::SetWeightScaleRotation() {
    const float angle = ReturnWeigthScaleRotation();
    for (WeigthScaleArmController* arm : {leftArm.get(), rightArm.get()})
        if (arm) arm->ChangeRotation(angle);
}

// Finds the arm through the slot recorded in the object's SlotTarget, so it must run while that
// record still names the slot. It changes the arm's total only; the tilt follows at the next
// rotation call.
void WeigthScaleController::RemoveFromSlot(GameObject* weightObject) {
    if (!weightObject) return;
    const SlotTarget* target = weightObject->GetComponent<SlotTarget>();
    pw::Weigth* w = weightObject->GetComponent<pw::Weigth>();
    // A weight picked up from the table is on no arm: nothing to take off, nothing wrong.
    if (target && !target->inSlot) return;
    const Slot* slot = target ? target->slot.get() : nullptr;
    for (WeigthScaleArmController* arm : {leftArm.get(), rightArm.get()})
        if (arm && slot && arm->slotPlace.get() == slot) {
            arm->RemoveWeigth(w);
            return;
        }
    Log::Error("Wrong with scale arms!");
}

// Builds the input of the placement search from the weights found under the scene's roots. A
// special weight is tied to the side that owns its place, an ordinary one may go to either side.
std::vector<riddles::ScaleWeight> WeigthScaleController::Weights(int& leftPlaces,
                                                                 int& rightPlaces) const {
    auto owns = [](const WeigthScaleArmController* arm, const WeigthScalePlace* p) {
        return arm && std::any_of(arm->places.begin(), arm->places.end(),
                                  [p](const Handle<WeigthScalePlace>& h) { return h.get() == p; });
    };
    std::vector<const pw::Weigth*> all;
    if (const Scene* scene = gameObject()->scene())
        for (const auto& root : scene->roots())
            for (const pw::Weigth* w : root->GetComponentsInChildren<pw::Weigth>(true))
                all.push_back(w);
    std::vector<riddles::ScaleWeight> weights;
    std::vector<const WeigthScalePlace*> special;
    for (const pw::Weigth* w : all) {
        riddles::ScaleWeight s{w->weigth, std::nullopt};
        if (w->specialWeigth) {
            special.push_back(w->place.get());
            s.ownSide = owns(leftArm.get(), w->place.get()) ? riddles::ScaleSide::Left
                                                            : riddles::ScaleSide::Right;
        }
        weights.push_back(s);
    }
    // Places kept for special weights are not free for the others.
    auto freeOn = [&](const WeigthScaleArmController* arm) {
        int n = 0;
        // An arm with three places, one of them belonging to a special weight, offers two here.
        // Unset entries are not counted.
        for (const Handle<WeigthScalePlace>& h : arm->places)
            if (h && std::find(special.begin(), special.end(), h.get()) == special.end()) ++n;
        return n;
    };
    leftPlaces = leftArm ? freeOn(leftArm.get()) : 0;
    rightPlaces = rightArm ? freeOn(rightArm.get()) : 0;
    return weights;
}

// Works in two stages: first the scale and its arms, then the entries in the arms' lists and the
// special weights.
std::vector<std::string> WeigthScaleController::DataErrors() const {
    std::vector<std::string> errors;
    // The angle divides by it.
    if (maxWeigth <= 0) errors.push_back("maxWeigth must be above 0");
    if (!leftArm || !rightArm) errors.push_back("the scale needs a left and a right arm");
    for (const WeigthScaleArmController* arm : {leftArm.get(), rightArm.get()}) {
        if (!arm) continue;
        if (arm->places.empty())
            errors.push_back("arm '" + arm->gameObject()->name + "' has no places");
        if (arm->slotPlace.empty())
            errors.push_back("arm '" + arm->gameObject()->name + "' has no slotPlace");
    }
    // Testing leftArm first keeps two unset arms from being reported as the same arm.
    if (leftArm && leftArm.get() == rightArm.get())
        errors.push_back("leftArm and rightArm are the same arm");
    // The loops below use both arms without a null test, so a missing arm has to end the check
    // here.
    if (!errors.empty()) return errors;
    for (const WeigthScaleArmController* arm : {leftArm.get(), rightArm.get()})
        for (const Handle<WeigthScalePlace>& p : arm->places)
            if (!p) errors.push_back("arm '" + arm->gameObject()->name + "' lists no place");
    // A special weight's own place must stand on one of the arms, or it weighs nowhere.
    auto onArm = [](const WeigthScaleArmController* arm, const WeigthScalePlace* p) {
        return std::any_of(arm->places.begin(), arm->places.end(),
                           [p](const Handle<WeigthScalePlace>& h) { return h.get() == p; });
    };
    if (const Scene* scene = gameObject()->scene())
        for (const auto& root : scene->roots())
            for (const pw::Weigth* w : root->GetComponentsInChildren<pw::Weigth>(true))
                if (w->specialWeigth && w->place && !onArm(leftArm.get(), w->place.get()) &&
                    !onArm(rightArm.get(), w->place.get()))
                    errors.push_back("special weight '" + w->gameObject()->name +
                                     "' has a place on neither arm");
    return errors;
}

PW_REGISTER_COMPONENT(WeigthScalePlace)
PW_REGISTER_COMPONENT(Weigth)
PW_REGISTER_COMPONENT(WeigthScaleArmController)
PW_REGISTER_COMPONENT(WeigthScaleArmRotateHandle)
PW_REGISTER_COMPONENT(WeigthScaleController)

}  // namespace pw
