/*
 * A change of value plays step 1 on the number being left and step 0 on the one being shown, with
 * activeNumber remembering which to hide next. NumberAt turns an index outside the list into null
 * and PlayStep ignores null, so -1 needs no special case.
 */
#include "riddles/keypads/numbers_changer_controller.h"

#include "motion/tweening_sequence_event.h"
#include "platform/scene/game_object.h"

namespace pw {
namespace {

GameObject* NumberAt(const std::vector<Handle<GameObject>>& numbers, int i) {
    if (i < 0 || static_cast<size_t>(i) >= numbers.size()) return nullptr;
    return numbers[i].get();
}

void PlayStep(GameObject* number, int step) {
    if (!number) return;
    if (auto* scale = number->GetComponent<TweeningScaleObjectSequenceEvent>())
        scale->CallEventWithId(step);
}

}  // namespace

void NumbersChangerController::Declare(TypeBuilder<NumbersChangerController>& t) {
    t.field("numbers", &NumbersChangerController::numbers)
        .event("OnCreation", &NumbersChangerController::OnCreation)
        .op("SetNumberToActive", &NumbersChangerController::SetNumberToActive)
        .check([](const NumbersChangerController& c, CheckReport& r) {
            if (c.numbers.empty()) r.Error("numbers is empty: no value can be shown");
            for (size_t i = 0; i < c.numbers.size(); ++i)
                if (GameObject* n = c.numbers[i].get();
                    n && !n->GetComponent<TweeningScaleObjectSequenceEvent>())
                    r.Error("number " + std::to_string(i) + " has no scale sequence to show it");
        });
}

void NumbersChangerController::Awake() {
    // The reset comes before the event, so a listener that picks a number during OnCreation starts
    // from none and its choice is kept.
    activeNumber = -1;
    OnCreation.Invoke();
}

void NumbersChangerController::SetNumberToActive(int number) {
    // Asking for the current value again must not replay its hide and show steps.
    if (number == activeNumber) return;
    PlayStep(NumberAt(numbers, activeNumber), 1);
    activeNumber = number;
    if (GameObject* shown = NumberAt(numbers, number)) {
        shown->SetActive(true);
        PlayStep(shown, 0);
    }
}

PW_REGISTER_COMPONENT(NumbersChangerController)

}  // namespace pw
