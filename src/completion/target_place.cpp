/*
 * Tracks which object lies on each place and keeps a running count of the correct ones. Placing or
 * releasing an object makes a TargetPlace raise either its correct or its any event, not both.
 * While enabled, a TargetPlaces set listens to the correct events and moves its count up or down
 * by one through SetCorrectPlaced, which reports completion. The count is driven by these events
 * and is not recomputed from the places.
 */
#include "completion/target_place.h"

#include "completion/place_checks.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

// Anything that is neither a game object nor a component, null included, gives null, and the
// callers here accept that.
Transform* TransformOf(Object* o) {
    if (auto* g = dynamic_cast<GameObject*>(o)) return g->transform();
    if (auto* c = dynamic_cast<Component*>(o)) return c->transform();
    return nullptr;
}

void TargetPlace::Declare(TypeBuilder<TargetPlace>& t) {
    t.field("targetTransform", &TargetPlace::targetTransform)
        .event("OnAnyItemPlaced", &TargetPlace::OnAnyItemPlaced)
        .event("OnCorrectItemPlaced", &TargetPlace::OnCorrectItemPlaced)
        .event("OnAnyItemReleased", &TargetPlace::OnAnyItemReleased)
        .event("OnCorrectItemReleased", &TargetPlace::OnCorrectItemReleased)
        .op("PlaceOnTarget", &TargetPlace::PlaceFromData)
        .check(CheckTargetPlace);
}

bool TargetPlace::IsCorrectItemPlaced() const {
    Transform* current = currentTransform.get();
    // An empty place with no target set would compare null with null, so the first test keeps it
    // from counting as correct.
    return current && current == targetTransform.get();
}

void TargetPlace::PlaceOnTarget(Transform* t) {
    // Stored before the events, so listeners already see the place as busy. The old occupant gets
    // no release event, and placing the correct object twice raises the correct event twice, which
    // is why callers must offer only free places.
    currentTransform = t;
    if (IsCorrectItemPlaced())
        OnCorrectItemPlaced.Invoke();
    else
        OnAnyItemPlaced.Invoke();
}

void TargetPlace::PlaceFromData(Object* o) {
    // Without this test a null transform would empty the place and still raise OnAnyItemPlaced.
    if (Transform* t = TransformOf(o)) PlaceOnTarget(t);
}

void TargetPlace::ReleaseFromTarget(Transform* t) {
    Transform* current = currentTransform.get();
    // Also covers a null argument: an occupied place never matches it, and an empty one returns at
    // once.
    if (!current || current != t) return;
    // Must come before the reset below, since correctness is judged from currentTransform. Release
    // listeners therefore still find the object on the place.
    if (IsCorrectItemPlaced())
        OnCorrectItemReleased.Invoke();
    else
        OnAnyItemReleased.Invoke();
    currentTransform.reset();
}

void TargetPlaces::Declare(TypeBuilder<TargetPlaces>& t) {
    t.field("targetPlaces", &TargetPlaces::targetPlaces)
        .field("correctPlaced", &TargetPlaces::correctPlaced)
        .event("onAllCorrectPlaced", &TargetPlaces::onAllCorrectPlaced)
        .op("ReleaseFromTarget", &TargetPlaces::ReleaseFromData)
        .op("SetCorrectPlaced", &TargetPlaces::SetCorrectPlaced)
        .check(CheckTargetPlaces);
}

void TargetPlaces::SetCorrectPlaced(int value) {
    correctPlaced = value;
    // Compares for equality on every write: with 3 places, writing 3 raises the event, and writing
    // 3 again raises it again.
    if (correctPlaced == static_cast<int>(targetPlaces.size())) onAllCorrectPlaced.Invoke();
}

void TargetPlaces::Start() {
    // An empty set would count as solved at its first write; a level never means that.
    if (targetPlaces.empty())
        Log::Error("TargetPlaces on '" + gameObject()->name + "' has no target places");
}

void TargetPlaces::OnEnable() {
    // Dropping old subscriptions first keeps one event from being counted twice.
    listening_.clear();
    for (auto& h : targetPlaces) {
        TargetPlace* place = h.get();
        if (!place) continue;
        listening_.push_back(
            place->OnCorrectItemPlaced.Listen([this] { SetCorrectPlaced(correctPlaced + 1); }));
        listening_.push_back(
            place->OnCorrectItemReleased.Listen([this] { SetCorrectPlaced(correctPlaced - 1); }));
    }
}

void TargetPlaces::OnDisable() {
    listening_.clear();
}

void TargetPlaces::ReleaseFromTarget(Transform* toRelease) {
    // Goes through the whole list without stopping; places that hold something else ignore the
    // call.
    for (auto& h : targetPlaces)
        if (TargetPlace* place = h.get()) place->ReleaseFromTarget(toRelease);
}

void TargetPlaces::ReleaseFromData(Object* o) {
    ReleaseFromTarget(TransformOf(o));
}

PW_REGISTER_COMPONENT(TargetPlace)
PW_REGISTER_COMPONENT(TargetPlaces)

}  // namespace pw
