/*
 * Turns releases of a rotary dial into digits and judges the number they make. CheckIfDigitPicked
 * finds the held hole, compares the dial's angle with the limits and either dials, starts the snap
 * tween or raises OnNumberNotPickedEvent. A dialled digit goes through PickNumber to the display
 * and to SetCurrentNumber, which raises the verdict once the lengths match. The limits are read
 * from the dial's limit component, so the held hole's own must have been put there before the
 * release.
 */
#include "riddles/phone/pick_phone_number_rotary_dial_riddle.h"

#include "input/drag_rotate_base.h"
#include "input/drag_rotate_limit.h"
#include "motion/tweening_single_events.h"
#include "platform/input/selectable.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "riddles/phone/phone_rules.h"
#include "riddles/phone/picked_item_display.h"
#include "riddles/phone/rotary_dial_phone_single_number.h"

namespace pw {
namespace {

void CheckRiddle(const PickPhoneNumberRotaryDialRiddle& phone, CheckReport& r) {
    if (phone.targetNumber.empty()) r.Error("targetNumber is empty");
    for (char c : phone.targetNumber)
        if (c < '0' || c > '9') {
            r.Error("targetNumber '" + phone.targetNumber + "' holds more than digits");
            break;
        }
    if (phone.axesToCheck == Vector3Int{0, 0, 0})
        r.Error("axesToCheck flags no axis: every release would count as at the stop");
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(phone.precision > 0)) r.Error("precision must be above 0");
    if (!phone.gameObject()->GetComponentInChildren<DragRotateLimitRotaryDial>(true))
        r.Error("no DragRotateLimitRotaryDial among the phone's objects");
    if (!phone.numberDisplayController.get())
        r.Error("numberDisplayController is not set");
    else if (phone.numberDisplayController.get()->targetNumberPlaces.size() <
             phone.targetNumber.size())
        r.Error("the display has fewer places than the target number has digits");
    // Every digit the target needs has a hole, and every hole's digit has its template.
    auto holes = phone.gameObject()->GetComponentsInChildren<RotaryDialPhoneSingleNumber>(true);
    // Goes by occurrence, so a digit that stands twice in the target and has no hole is reported
    // twice.
    for (char c : phone.targetNumber) {
        bool found = false;
        for (auto* h : holes) found = found || h->digit == c - '0';
        if (!found) r.Error(std::string("no hole dials the digit ") + c);
    }
    // Digits outside 0 to 9 are passed over here; the hole's own check reports them.
    for (auto* h : holes)
        if (h->digit >= 0 && h->digit <= 9 &&
            !Resources::ReadFile("templates/Numbers3D/" + std::to_string(h->digit) + ".json"))
            r.Error("the template Numbers3D/" + std::to_string(h->digit) + " is missing");
}

}  // namespace

void PickPhoneNumberRotaryDialRiddle::Declare(TypeBuilder<PickPhoneNumberRotaryDialRiddle>& t) {
    t.field("numberDisplayController", &PickPhoneNumberRotaryDialRiddle::numberDisplayController)
        .event("OnRiddleSolved", &PickPhoneNumberRotaryDialRiddle::OnRiddleSolved)
        .event("OnWrongNumber", &PickPhoneNumberRotaryDialRiddle::OnWrongNumber)
        .field("snapDigitTween", &PickPhoneNumberRotaryDialRiddle::snapDigitTween)
        .event("OnNumberPickedEvent", &PickPhoneNumberRotaryDialRiddle::OnNumberPickedEvent)
        .event("OnNumberNotPickedEvent", &PickPhoneNumberRotaryDialRiddle::OnNumberNotPickedEvent)
        .event("OnRotaryUnlocked", &PickPhoneNumberRotaryDialRiddle::OnRotaryUnlocked)
        .field("axesToCheck", &PickPhoneNumberRotaryDialRiddle::axesToCheck)
        .field("precision", &PickPhoneNumberRotaryDialRiddle::precision)
        .field("autoSnapPrecisionProgress",
               &PickPhoneNumberRotaryDialRiddle::autoSnapPrecisionProgress)
        .field("unlockDelay", &PickPhoneNumberRotaryDialRiddle::unlockDelay)
        .field("targetNumber", &PickPhoneNumberRotaryDialRiddle::targetNumber)
        .field("currentNumber", &PickPhoneNumberRotaryDialRiddle::currentNumber)
        .op("CheckIfDigitPicked", &PickPhoneNumberRotaryDialRiddle::CheckIfDigitPicked)
        .op("SetCurrentNumber", &PickPhoneNumberRotaryDialRiddle::SetCurrentNumber)
        .check(CheckRiddle);
}

void PickPhoneNumberRotaryDialRiddle::Awake() {
    dragRotateLimitRotaryDial =
        gameObject()->GetComponentInChildren<DragRotateLimitRotaryDial>(true);
    dragRotateBase = gameObject()->GetComponentInChildren<DragRotateBase>(true);
}

// Follows the dial's required selectable to the hole component on the same object; nullptr when
// there is no dial, no selectable is set, or its object is not a hole.
RotaryDialPhoneSingleNumber* PickPhoneNumberRotaryDialRiddle::HeldHole() const {
    DragRotateBase* dial = dragRotateBase.get();
    Selectable* held = dial ? dial->Use.requiredSelectable.get() : nullptr;
    return held ? held->gameObject()->GetComponent<RotaryDialPhoneSingleNumber>() : nullptr;
}

void PickPhoneNumberRotaryDialRiddle::CheckIfDigitPicked() {
    RotaryDialPhoneSingleNumber* hole = HeldHole();
    DragRotateLimitRotaryDial* limit = dragRotateLimitRotaryDial.get();
    if (!hole || !limit) {
        OnNumberNotPickedEvent.Invoke();
        return;
    }
    // The hole is known to be held by now, hence the fixed true. With z limits 0 and 300,
    // precision 1 and progress 0.9, the snap tolerance is 30: a release at 299.5 dials, one at 280
    // snaps, one at 200 counts as not picked.
    switch (riddles::JudgeDialRelease(true, limit->transform()->eulerAngles(), limit->minLimit,
                                      limit->maxLimit, axesToCheck, precision,
                                      autoSnapPrecisionProgress)) {
        case riddles::DialRelease::Picked:
            PickNumber(*hole);
            break;
        case riddles::DialRelease::Snap:
            // Carried the rest of the way; the tween's end calls this again at the stop.
            if (auto* snap = snapDigitTween.get()) {
                // Only z is set, from the limit in force now. When the tween's end comes back here
                // the hole is looked up again, so it must still be the dial's required selectable
                // for its digit to be dialled.
                snap->tweenRotation.targetRotation.z = limit->maxLimit.z;
                snap->CallEvent();
            } else {
                OnNumberNotPickedEvent.Invoke();
            }
            break;
        case riddles::DialRelease::NotPicked:
            OnNumberNotPickedEvent.Invoke();
            break;
    }
}

void PickPhoneNumberRotaryDialRiddle::PickNumber(const RotaryDialPhoneSingleNumber& hole) {
    const int digit = hole.digit;
    if (auto* display = numberDisplayController.get()) display->PlaceNewNumber(digit);
    // The verdict is raised inside this call, so for the last digit OnRiddleSolved or
    // OnWrongNumber comes before OnNumberPickedEvent. The digit has been handed to the display by
    // then.
    SetCurrentNumber(currentNumber + std::to_string(digit));
    OnNumberPickedEvent.Invoke();
}

// A wrong number stays in currentNumber. With target 112 and 113 dialled, one more digit makes 4
// characters against 3 and is judged Incomplete, so a new attempt needs a shorter value set first.
void PickPhoneNumberRotaryDialRiddle::SetCurrentNumber(const std::string& value) {
    currentNumber = value;
    switch (riddles::JudgeDialledNumber(currentNumber, targetNumber)) {
        case riddles::DialledNumber::Incomplete:
            return;
        case riddles::DialledNumber::Solved:
            OnRiddleSolved.Invoke();
            return;
        case riddles::DialledNumber::Wrong:
            if (auto* dial = dragRotateBase.get()) dial->rotationEnabled = false;
            OnWrongNumber.Invoke();
            // Another wrong number during the wait starts the delay afresh; otherwise the earlier
            // routine would unlock the dial too soon.
            StopCoroutine(unlock_);
            unlock_ = StartCoroutine(UnlockAfterDelay());
            return;
    }
}

Routine PickPhoneNumberRotaryDialRiddle::UnlockAfterDelay() {
    co_await Wait::seconds(unlockDelay);
    // Turning is allowed again before the event, so its listeners find the dial already unlocked.
    if (auto* dial = dragRotateBase.get()) dial->rotationEnabled = true;
    OnRotaryUnlocked.Invoke();
}

PW_REGISTER_COMPONENT(PickPhoneNumberRotaryDialRiddle)

}  // namespace pw
