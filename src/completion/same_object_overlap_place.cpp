/*
 * Runs a stack's lift and drop as a chain of tweens and tests the stack after each landing. MoveUp
 * takes the top object off and gives it to the manager; AddObject later moves it above this place,
 * Place lowers it, and Complete puts it on the stack. Two flags on the object guard the chain:
 * `adding` is true from the end of the lift until landing, and `added` is false during the drop.
 * The manager's addingObjects stays set for the whole trip, which stops a second lift meanwhile.
 */
#include "completion/same_object_overlap_place.h"

#include "completion/same_object.h"
#include "completion/same_object_overlap_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace pw {

namespace {
constexpr float kLiftTime = 0.25f;
// Used for both legs of a drop, across and down, so a full drop lasts 0.8 seconds.
constexpr float kDropTime = 0.4f;
}  // namespace

void SameObjectOverlapPlace::Declare(TypeBuilder<SameObjectOverlapPlace>& t) {
    using P = SameObjectOverlapPlace;
    t.field("zeroPlacePositionOffset", &P::zeroPlacePositionOffset)
        .field("moveUpPlace", &P::moveUpPlace)
        .field("sameObjectsPlaceOffset", &P::sameObjectsPlaceOffset)
        .field("objects", &P::objects)
        .field("objectOverlayMaganer", &P::objectOverlayMaganer)
        .field("objectWinCount", &P::objectWinCount)
        .field("maxObjects", &P::maxObjects)
        .field("order", &P::order)
        .field("SamePlaced", &P::SamePlaced)
        .event("OnObjectUpEvent", &P::OnObjectUpEvent)
        .event("OnObjectDownEvent", &P::OnObjectDownEvent)
        .event("OnSameObjectPlaced", &P::OnSameObjectPlaced)
        .check([](const P& p, CheckReport& r) {
            if (!p.objectOverlayMaganer.get()) r.Error("no objectOverlayMaganer set");
            if (p.maxObjects <= 0) r.Error("maxObjects must be at least 1");
            if (static_cast<int>(p.objects.size()) > p.maxObjects)
                r.Error(std::to_string(p.objects.size()) + " objects exceed maxObjects " +
                        std::to_string(p.maxObjects));
            if (p.objectWinCount <= 0 || p.objectWinCount > p.maxObjects)
                r.Error("objectWinCount " + std::to_string(p.objectWinCount) +
                        " is not between 1 and maxObjects");
            for (size_t i = 0; i < p.objects.size(); ++i) {
                const SameObject* o = p.objects[i].get();
                if (!o)
                    r.Error("objects[" + std::to_string(i) + "] is not set");
                else if (o->place.get() != &p)
                    r.Error("objects[" + std::to_string(i) + "] '" + o->gameObject()->name +
                            "' names another place");
            }
        })
        .op("MoveUp", &P::MoveUp);
}

// Worked out once from the starting position. The offsets are added along the world axes, without
// the place's rotation or scale.
void SameObjectOverlapPlace::Awake() {
    const Vector3 at = transform()->position();
    worldZeroPlacePosition = at + zeroPlacePositionOffset;
    worldMoveUpPlace = at + moveUpPlace;
}

bool SameObjectOverlapPlace::isObjectOnTop(const SameObject* object) const {
    if (objects.empty()) return false;
    if (objects.size() == 1) return true;
    return objects.back().get() == object;
}

// The next free slot, so it has to be read before the new object joins `objects`. With the zero
// position at y 0, a step of 0.5 in y and three objects stacked, the result is y 1.5.
Vector3 SameObjectOverlapPlace::ReturnWorldHighestPosition() const {
    return worldZeroPlacePosition + sameObjectsPlaceOffset * static_cast<float>(objects.size());
}

std::vector<SameObjectsColors> SameObjectOverlapPlace::Colors() const {
    std::vector<SameObjectsColors> colors;
    for (const auto& h : objects)
        if (const SameObject* o = h.get()) colors.push_back(o->objectColor);
    return colors;
}

void SameObjectOverlapPlace::MoveUp() {
    SameObjectOverlapManager* manager = objectOverlayMaganer.get();
    // One lifted object at a time per manager: a tap on another stack is ignored until the current
    // object has landed.
    if (objects.empty() || !manager || manager->addingObjects.get()) return;
    SameObject* top = objects.back().get();
    if (!top) return;
    // The stack is about to lose an object, so an earlier completion no longer counts for the
    // manager. Complete tests it again.
    SamePlaced = false;
    // The hand-over is at once: from here on the object belongs to no stack.
    manager->addingObjects = top;
    objects.pop_back();
    top->transform()->SetParent(nullptr, true);
    Tweens::Kill(top);
    // `adding` is set only when the lift ends, so until then the object cannot be dragged and
    // AddObject turns it away.
    Tweens::Move(top->transform(), worldMoveUpPlace, kLiftTime)
        .SetEase(Ease::OutBack)
        .SetId(top)
        .OnComplete([top] { top->adding = true; });
    // Raised as the lift starts, not when the object reaches the top.
    OnObjectUpEvent.Invoke();
}

void SameObjectOverlapPlace::AddObject() {
    SameObjectOverlapManager* manager = objectOverlayMaganer.get();
    SameObject* object = manager ? manager->addingObjects.get() : nullptr;
    if (!object || static_cast<int>(objects.size()) > maxObjects) return;
    // Refuses an object that is still rising, or one whose drop is already under way.
    if (!object->added || !object->adding) return;
    // Stays false until Complete, which keeps a second drag end from starting another drop.
    object->added = false;
    Tweens::Kill(object);
    Tweens::Move(object->transform(), worldMoveUpPlace, kDropTime)
        .SetEase(Ease::OutBack)
        .SetId(object)
        .OnComplete([this, object] { Place(object); });
}

// Second leg of the drop. The stack height cannot change through MoveUp in the meantime, because
// the manager still holds this object, so the slot read here is still right on landing.
void SameObjectOverlapPlace::Place(SameObject* object) {
    Tweens::Move(object->transform(), ReturnWorldHighestPosition(), kDropTime)
        .SetEase(Ease::OutQuart)
        .SetId(object)
        .OnComplete([this, object] { Complete(object); });
    OnObjectDownEvent.Invoke();
}

void SameObjectOverlapPlace::Complete(SameObject* object) {
    object->transform()->SetParent(transform(), true);
    object->adding = false;
    // Pushed before the test below, so that the new object is part of the stack being judged.
    objects.push_back(object);
    CheckCompleted();
    object->added = true;
    // Cleared after the completion events, so a listener that calls MoveUp during them is refused.
    // The comparison leaves the slot alone if it names a different object by now.
    if (SameObjectOverlapManager* manager = objectOverlayMaganer.get()) {
        if (manager->addingObjects.get() == object) manager->addingObjects = {};
    }
}

void SameObjectOverlapPlace::CheckCompleted() {
    const std::vector<SameObjectsColors> colors = Colors();
    // Each check that finds the place complete tells the scene, the order check included.
    SamePlaced = StackComplete(colors, objectWinCount, {});
    if (SamePlaced) OnSameObjectPlaced.Invoke();
    // With an order set, this second result replaces the first in SamePlaced, and it is the one
    // the manager counts.
    if (!order.empty()) {
        SamePlaced = StackComplete(colors, objectWinCount, order);
        if (SamePlaced) OnSameObjectPlaced.Invoke();
    }
}

PW_REGISTER_COMPONENT(SameObjectOverlapPlace)

}  // namespace pw
