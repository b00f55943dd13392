/*
 * Shows a list of hint objects one at a time, growing the current one and shrinking the one
 * before. currentHintNumber and isActive hold the progress: the first ShowNextHint after a reset
 * shows the current number, and later calls advance it. Tweens use this component as their id, so
 * OnDestroy can stop them together.
 */
#include "ui/show_object_hints_sequence.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace pw {

PW_REGISTER_COMPONENT(ShowObjectHintsSequence)

void ShowObjectHintsSequence::Declare(TypeBuilder<ShowObjectHintsSequence>& t) {
    using C = ShowObjectHintsSequence;
    t.field("hintObjects", &C::hintObjects)
        .field("showHintAnimationDuration", &C::showHintAnimationDuration)
        .field("hideHintAnimationDuration", &C::hideHintAnimationDuration)
        .op("ShowNextHint", &C::ShowNextHint)
        .op("ResetHintsProgress", &C::ResetHintsProgress);
}

void ShowObjectHintsSequence::OnDestroy() {
    Tweens::Kill(this);
}

void ShowObjectHintsSequence::ShowObject(GameObject* o) {
    // Activated first so that the growth is visible from its start.
    o->SetActive(true);
    Tweens::Scale(o->transform(), Vector3::one(), showHintAnimationDuration).SetId(this);
}

void ShowObjectHintsSequence::HideObject(GameObject* o) {
    Handle<GameObject> h(o);
    Tweens::Scale(o->transform(), Vector3::zero(), hideHintAnimationDuration)
        .SetId(this)
        .OnComplete([h] {
            // Switched off only once the shrink is over; doing it earlier would hide the
            // animation. The handle covers an object destroyed in the meantime.
            if (GameObject* x = h.get()) x->SetActive(false);
        });
}

void ShowObjectHintsSequence::ResetHintsProgress(bool fast) {
    for (auto& h : hintObjects) {
        GameObject* o = h.get();
        if (!o) continue;
        if (fast) {
            o->transform()->SetLocalScale(Vector3::zero());
            o->SetActive(false);
        } else {
            HideObject(o);
        }
    }
    currentHintNumber = 0;
    // Makes the next ShowNextHint show hint 0 instead of advancing to hint 1.
    isActive = false;
}

// With 3 hints, the first three calls show 0, 1 and 2. The fourth raises the number to 3 and
// returns before HideObject, so hint 2 stays on screen until a reset.
void ShowObjectHintsSequence::ShowNextHint() {
    const int n = static_cast<int>(hintObjects.size());
    if (!isActive) {
        isActive = true;
        if (currentHintNumber >= n) return;
        currentHint = hintObjects[currentHintNumber];
        if (GameObject* o = currentHint.get()) ShowObject(o);
        return;
    }
    ++currentHintNumber;
    if (currentHintNumber >= n) return;  // past the end: nothing more to show
    previousHint = currentHint;
    if (GameObject* o = previousHint.get()) HideObject(o);
    currentHint = hintObjects[currentHintNumber];
    if (GameObject* o = currentHint.get()) ShowObject(o);
}

}  // namespace pw
