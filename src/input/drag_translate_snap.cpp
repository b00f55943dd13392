/*
 * Ends a drag by moving the object to a target picked by distance or by a cast away from the
 * camera. The distance-based components turn each entry into a candidate, let ChooseNearestSnap
 * pick one and, except for the closest-point kind, test it against snapRange. A pick stops the
 * component's earlier move, raises the snap events the component has, and starts tweens under the
 * component's id. SnapMoveOwner::Start has to run for a new drag to stop a running move.
 */
#include "input/drag_translate_snap.h"

#include "completion/target_place.h"
#include "input/drag_translate_base.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace pw {
namespace {

std::string Where(const Component* c) {
    return std::string(c->typeName()) + " on '" + c->gameObject()->name + "'";
}

// Rotation and scale alignment run beside the move, with no completion of their own.
void Align(Component* owner, Transform* t, const Transform* to, bool rotation, bool scale,
           float duration, Ease ease) {
    // Each target value is read once, here, so a target that turns or scales later is not
    // followed. The owner id lets StopSnapMove end these tweens together with the move.
    if (rotation) Tweens::RotateQuaternion(t, to->rotation(), duration).SetEase(ease).SetId(owner);
    if (scale) Tweens::Scale(t, to->localScale(), duration).SetEase(ease).SetId(owner);
}

// What the in-range snap components declare alike: their entries, range, move duration, ease,
// the three events and the snap call.
template <class C, class L>
TypeBuilder<C>& DeclareInRangeSnap(TypeBuilder<C>& t, const char* entriesName, L C::*entries,
                                   const char* durationName, float C::*duration) {
    return t.field(entriesName, entries)
        .field("snapRange", &C::snapRange)
        .field(durationName, duration)
        .field("easeType", &C::easeType)
        .event("OnSnapEvent", &C::OnSnapEvent)
        .event("OnSnapEndEvent", &C::OnSnapEndEvent)
        .event("OnNoSnapEvent", &C::OnNoSnapEvent)
        .op("SnapIfInRange", &C::SnapIfInRange);
}

// Moves the object to the nearest snap point in range that `usable` allows; `onChosen` hears
// of the chosen entry before the component's snap event.
template <class C, class Usable, class OnChosen>
void SnapToNearestPoint(C& c, Usable usable, OnChosen onChosen) {
    auto& points = c.dragTranslateSnapToPointData;
    if (points.empty()) {
        // An empty list is only logged: neither a snap nor a no-snap event follows.
        Log::Error(Where(&c) + " has no snap points");
        return;
    }
    const Vector3 pos = c.transform()->localPosition();
    std::vector<SnapCandidate> candidates;
    // Entries that are not usable are still pushed, flagged, so that an index into candidates is
    // also an index into points. With a disabled point at distance 0.4, a usable one at 0.9 and a
    // snapRange of 1, the choice is index 1.
    for (auto& e : points) candidates.push_back({e.GetRange(pos), usable(e)});
    const SnapChoice choice = ChooseNearestSnap(candidates);
    if (!SnapsWithin(choice, c.snapRange)) {
        c.OnNoSnapEvent.Invoke();
        return;
    }
    c.StopSnapMove();
    auto& entry = points[choice.index];
    // Read before the events, so a handler that edits the entry does not change where this move
    // goes.
    const Vector3 to = entry.GetSnapPoint();
    onChosen(entry);
    c.OnSnapEvent.Invoke();
    if (c.destroyRequested()) return;
    // The completion handler holds the component by reference and relies on the id: tweens that
    // carry it stop when the component is destroyed.
    Tweens::LocalMove(c.transform(), to, c.moveDuration)
        .SetEase(c.easeType)
        .SetId(&c)
        .OnComplete([&c] { c.OnSnapEndEvent.Invoke(); });
}

}  // namespace

// An axis snaps only when its flag is exactly 1; otherwise the root's own coordinate is kept. With
// flags (1, 0, 1), pointPosition (5, 9, 2) and the root at (4, 3, 2) the result is (5, 3, 2).
// Without a root the other axes become 0.
Vector3 SnapToClosestPointParentPointData::PointPosition() const {
    const Transform* root = rootObject.get();
    const Vector3 own = root ? root->localPosition() : Vector3::zero();
    Vector3 p;
    for (int c = 0; c < 3; ++c) p[c] = snappingAxes[c] == 1 ? pointPosition[c] : own[c];
    return p;
}

// Listens to one driver: DragTranslate3D is looked up only when there is no DragTranslateBase.
// With neither on the object, no drag start reaches OnDragStarted. A subclass that overrides Start
// has to call this one.
void SnapMoveOwner::Start() {
    if (auto* d = GetComponent<DragTranslateBase>())
        dragStart_ = d->OnDragStartEvent.Listen([this] { OnDragStarted(); });
    else if (auto* d3 = GetComponent<DragTranslate3D>())
        dragStart_ = d3->OnDragStartEvent.Listen([this] { OnDragStarted(); });
}

void SnapMoveOwner::StopSnapMove() {
    Tweens::Kill(TweenId(this));
}

// --- to points ---

void DragTranslateSnapToPointFeature::Declare(TypeBuilder<DragTranslateSnapToPointFeature>& t) {
    using C = DragTranslateSnapToPointFeature;
    DeclareInRangeSnap(t, "dragTranslateSnapToPointData", &C::dragTranslateSnapToPointData,
                       "moveDuration", &C::moveDuration);
}

void DragTranslateSnapToPointFeature::SnapIfInRange() {
    SnapToNearestPoint(
        *this, [](const DragTranslateSnapToPointData&) { return true; },
        [](DragTranslateSnapToPointData&) {});
}

void DragTranslateSnapToPointWithDisable::Declare(
    TypeBuilder<DragTranslateSnapToPointWithDisable>& t) {
    using C = DragTranslateSnapToPointWithDisable;
    DeclareInRangeSnap(t, "dragTranslateSnapToPointData", &C::dragTranslateSnapToPointData,
                       "moveDuration", &C::moveDuration)
        .op("EnableWithId", &C::EnableWithId)
        .op("DisableWithId", &C::DisableWithId);
}

void DragTranslateSnapToPointWithDisable::SnapIfInRange() {
    SnapToNearestPoint(
        *this, [](const DragTranslateSnapToPointWithDisableData& e) { return !e.disabled; },
        [](DragTranslateSnapToPointWithDisableData& e) { e.OnSnapEvent.Invoke(); });
}

void DragTranslateSnapToPointWithDisable::EnableWithId(int id) {
    SetDisabled(id, false);
}

void DragTranslateSnapToPointWithDisable::DisableWithId(int id) {
    SetDisabled(id, true);
}

// The id is the entry's position in the list, from 0: with 3 entries, 2 is the last valid id,
// while 3 or -1 is logged and changes nothing. The flag is read at the next snap, so a move
// already under way goes on.
void DragTranslateSnapToPointWithDisable::SetDisabled(int id, bool disabled) {
    if (id < 0 || id >= static_cast<int>(dragTranslateSnapToPointData.size())) {
        Log::Error(Where(this) + ": snap point id " + std::to_string(id) + " is outside the " +
                   std::to_string(dragTranslateSnapToPointData.size()) + " snap points");
        return;
    }
    dragTranslateSnapToPointData[id].disabled = disabled;
}

// --- to objects and places ---

void DragTranslateSnapAlignToObject::Declare(TypeBuilder<DragTranslateSnapAlignToObject>& t) {
    using C = DragTranslateSnapAlignToObject;
    DeclareInRangeSnap(t, "dragTranslateSnapAlignToObjectData",
                       &C::dragTranslateSnapAlignToObjectData, "snapDuration", &C::snapDuration);
}

void DragTranslateSnapAlignToObject::SnapIfInRange() {
    if (dragTranslateSnapAlignToObjectData.empty()) {
        Log::Error(Where(this) + " has no objects to align with");
        return;
    }
    // World positions are compared here, as the target may sit under another parent than this
    // object.
    const Vector3 pos = transform()->position();
    std::vector<SnapCandidate> candidates;
    for (auto& e : dragTranslateSnapAlignToObjectData) {
        const Transform* o = e.objectToAlignWith.get();
        // A missing target still takes a slot, unusable and infinitely far, so that choice.index
        // fits the data list.
        candidates.push_back(
            {o ? SnapRange(pos, o->position(), e.axisToCheck) : Mathf::Infinity, o != nullptr});
    }
    const SnapChoice choice = ChooseNearestSnap(candidates);
    Log::Info(std::to_string(choice.best));
    if (!SnapsWithin(choice, snapRange)) {
        OnNoSnapEvent.Invoke();
        return;
    }
    StopSnapMove();
    const auto& entry = dragTranslateSnapAlignToObjectData[choice.index];
    Handle<Transform> to = entry.objectToAlignWith;
    OnSnapEvent.Invoke();
    // A handler of OnSnapEvent may have destroyed the target or asked for this component's
    // destruction; no move starts then.
    if (destroyRequested() || !to.get()) return;
    Tweens::Move(transform(), to->position(), snapDuration)
        .SetEase(easeType)
        .SetId(this)
        .OnComplete([this] { OnSnapEndEvent.Invoke(); });
    Align(this, transform(), to.get(), entry.alignRotation, entry.alignScale, snapDuration,
          easeType);
}

void DragTranslateSnapAlignToTargetPlace::Declare(
    TypeBuilder<DragTranslateSnapAlignToTargetPlace>& t) {
    using C = DragTranslateSnapAlignToTargetPlace;
    DeclareInRangeSnap(t, "dragTranslateSnapAlignToTargetPlaceData",
                       &C::dragTranslateSnapAlignToTargetPlaceData, "snapDuration",
                       &C::snapDuration);
}

void DragTranslateSnapAlignToTargetPlace::OnDragStarted() {
    StopSnapMove();
    LeaveHeldPlace();
}

// held_ is cleared before the release, so a nested call made during ReleaseFromTarget finds
// nothing to release again. A place that no longer exists is just forgotten.
void DragTranslateSnapAlignToTargetPlace::LeaveHeldPlace() {
    TargetPlace* place = held_.get();
    held_.reset();
    if (place) place->ReleaseFromTarget(transform());
}

void DragTranslateSnapAlignToTargetPlace::SnapIfInRange() {
    // Wherever the object was dropped, it is no longer on the place it was snapped to.
    LeaveHeldPlace();
    const Vector3 pos = transform()->position();
    std::vector<SnapCandidate> candidates;
    for (auto& e : dragTranslateSnapAlignToTargetPlaceData) {
        const TargetPlace* place = e.targetPlace.get();
        candidates.push_back({place ? SnapRange(pos, place->transform()->position(), e.axisToCheck)
                                    : Mathf::Infinity,
                              place && !place->IsBusy()});
    }
    const SnapChoice choice = ChooseNearestSnap(candidates);
    // An empty list is not caught earlier: the code counts on SnapsWithin rejecting a choice made
    // from no candidates. It is then logged and, unlike in the object version, also reported
    // through OnNoSnapEvent.
    if (!SnapsWithin(choice, snapRange)) {
        if (dragTranslateSnapAlignToTargetPlaceData.empty())
            Log::Error(Where(this) + " has no target places");
        OnNoSnapEvent.Invoke();
        return;
    }
    StopSnapMove();
    const auto& entry = dragTranslateSnapAlignToTargetPlaceData[choice.index];
    // What the move needs is copied before the event, since a handler could change the list; entry
    // is not read after these copies.
    Handle<TargetPlace> place = entry.targetPlace;
    const bool alignRotation = entry.alignRotation, alignScale = entry.alignScale;
    OnSnapEvent.Invoke();
    if (destroyRequested() || !place.get() || place->IsBusy()) return;
    // The place is taken before the move starts, not on arrival. held_ is set first so that a
    // LeaveHeldPlace reached during PlaceOnTarget already finds it.
    held_ = place;
    place->PlaceOnTarget(transform());
    if (destroyRequested() || !place.get()) return;
    const Transform* to = place->transform();
    Tweens::Move(transform(), to->position(), snapDuration)
        .SetEase(easeType)
        .SetId(this)
        .OnComplete([this] { OnSnapEndEvent.Invoke(); });
    Align(this, transform(), to, alignRotation, alignScale, snapDuration, easeType);
}

// --- by rays ---

void DragTranslateSnapAlignToObjectByRaycast::Declare(
    TypeBuilder<DragTranslateSnapAlignToObjectByRaycast>& t) {
    using C = DragTranslateSnapAlignToObjectByRaycast;
    t.field("dragTranslateSnapAlignToObjectData", &C::dragTranslateSnapAlignToObjectData)
        .field("snapDuration", &C::snapDuration)
        .field("pivotSourceMove", &C::pivotSourceMove)
        .field("easeType", &C::easeType)
        .event("OnSnapEvent", &C::OnSnapEvent)
        .event("OnSnapEndEvent", &C::OnSnapEndEvent)
        .event("OnNoSnapEvent", &C::OnNoSnapEvent)
        .op("SnapIfHit", &C::SnapIfHit);
}

void DragTranslateSnapAlignToObjectBySphereRaycast::Declare(
    TypeBuilder<DragTranslateSnapAlignToObjectBySphereRaycast>& t) {
    t.base<DragTranslateSnapAlignToObjectByRaycast>().field(
        "sphereRadius", &DragTranslateSnapAlignToObjectBySphereRaycast::sphereRadius);
}

namespace {
// Every layer except "Swipeable", where the dragged objects lie.
int NotSwipeable() {
    // If the layer were number 8, its mask would be 256 and the inverted mask would have every bit
    // but that one. Without the exclusion the cast could stop at a dragged object.
    return ~LayerMask::Of(LayerMask::NameToLayer("Swipeable"));
}
}  // namespace

int DragTranslateSnapAlignToObjectByRaycast::FindHitEntry() {
    Camera* cam = Camera::main();
    if (!cam) return -1;
    // The direction runs from the camera through this origin and on. With the camera at (0, 0,
    // -10), the object at (1, 0, 0) and no offset it is (1, 0, 10), so the ray reaches what lies
    // behind the object in the camera's view.
    const Vector3 o = transform()->position() + pivotSourceMove;
    RaycastHit hit;
    if (!Physics::Raycast(Ray(o, o - cam->transform()->position()), &hit, Physics::kInfinity,
                          NotSwipeable()))
        return -1;
    return EntryAlignedWith(hit.transform());
}

int DragTranslateSnapAlignToObjectByRaycast::EntryAlignedWith(const Transform* hit) const {
    // Matches the transform itself, not a parent or child of it. When two entries name the same
    // object, the first one wins.
    for (size_t i = 0; i < dragTranslateSnapAlignToObjectData.size(); ++i)
        if (dragTranslateSnapAlignToObjectData[i].objectToAlignWith.get() == hit)
            return static_cast<int>(i);
    return -1;
}

int DragTranslateSnapAlignToObjectBySphereRaycast::FindHitEntry() {
    Camera* cam = Camera::main();
    if (!cam) return -1;
    const Vector3 o = transform()->position() + pivotSourceMove;
    RaycastHit hit;
    // Same path as the single ray, but a sphere is swept along it, so targets up to sphereRadius
    // beside the line can be hit too.
    if (!Physics::SphereCast(Ray(o, o - cam->transform()->position()), sphereRadius, &hit,
                             Physics::kInfinity, NotSwipeable()))
        return -1;
    return EntryAlignedWith(hit.transform());
}

void DragTranslateSnapAlignToObjectByRaycast::SnapIfHit() {
    if (dragTranslateSnapAlignToObjectData.empty()) {
        Log::Error(Where(this) + " has no objects to align with");
        OnNoSnapEvent.Invoke();
        return;
    }
    const int index = FindHitEntry();
    if (index < 0) {
        OnNoSnapEvent.Invoke();
        return;
    }
    StopSnapMove();
    auto& entry = dragTranslateSnapAlignToObjectData[index];
    Handle<Transform> to = entry.objectToAlignWith;
    OnSnapEvent.Invoke();
    entry.OnSnapEvent.Invoke();
    if (destroyRequested() || !to.get()) return;
    // The pointer is used when the tween ends, well after this call, so the entries must not move
    // in memory; a std::vector could relocate them when it grows.
    DragTranslateSnapAlignToObjecByRaycastData* e = &entry;  // records keep their address
    Tweens::Move(transform(), to->position() + entry.offset, snapDuration)
        .SetEase(easeType)
        .SetId(this)
        .OnComplete([this, e] {
            OnSnapEndEvent.Invoke();
            e->OnSnapEndEvent.Invoke();
        });
    Align(this, transform(), to.get(), entry.alignRotation, entry.alignScale, snapDuration,
          easeType);
}

// --- closest point ---

void SnapToClosestPointOnDragEnd::Declare(TypeBuilder<SnapToClosestPointOnDragEnd>& t) {
    using C = SnapToClosestPointOnDragEnd;
    t.field("snapToClosestPointData", &C::snapToClosestPointData)
        .field("moveDuration", &C::moveDuration)
        .field("tweenSnapping", &C::tweenSnapping)
        .event("OnSnapEndEvent", &C::OnSnapEndEvent)
        .op("SnapToClosestPoint", &C::SnapToClosestPoint);
}

void SnapToClosestPointOnDragEnd::Awake() {
    // Replaces any root set in the data. PointPosition needs it to keep the object's own
    // coordinate on axes that do not snap.
    for (auto& e : snapToClosestPointData) e.rootObject = transform();
}

void SnapToClosestPointOnDragEnd::SnapToClosestPoint() {
    if (snapToClosestPointData.empty()) {
        Log::Error(Where(this) + " has no points to snap to");
        return;
    }
    const Vector3 pos = transform()->localPosition();
    std::vector<SnapCandidate> candidates;
    // Axes that do not snap add nothing to the distance, as PointPosition returns the object's own
    // coordinate there. An object at (4, 3, 2) is 1 away from a point at (5, 9, 2) that snaps on x
    // and z.
    for (auto& e : snapToClosestPointData)
        candidates.push_back({Vector3::Distance(e.PointPosition(), pos), true});
    const SnapChoice choice = ChooseNearestSnap(candidates);
    StopSnapMove();
    // There is no range check: every entry is usable and the list is not empty, so the nearest is
    // taken however far it is.
    const auto& entry = snapToClosestPointData[choice.index];
    Handle<Transform> parent = entry.parent;
    const bool reparent = !entry.parent.empty();
    Tweens::LocalMove(transform(), entry.PointPosition(), moveDuration)
        .SetSnapping(tweenSnapping)
        .SetId(this)
        .OnComplete([this, parent, reparent] {
            // The parent changes after the move because the tween's target is local to the old
            // parent; an earlier change would give those coordinates another meaning.
            if (reparent && parent.get()) transform()->SetParent(parent.get(), true);
            OnSnapEndEvent.Invoke();
        });
}

PW_REGISTER_COMPONENT(DragTranslateSnapToPointFeature)
PW_REGISTER_COMPONENT(DragTranslateSnapToPointWithDisable)
PW_REGISTER_COMPONENT(DragTranslateSnapAlignToObject)
PW_REGISTER_COMPONENT(DragTranslateSnapAlignToTargetPlace)
PW_REGISTER_COMPONENT(DragTranslateSnapAlignToObjectByRaycast)
PW_REGISTER_COMPONENT(DragTranslateSnapAlignToObjectBySphereRaycast)
PW_REGISTER_COMPONENT(SnapToClosestPointOnDragEnd)

}  // namespace pw
