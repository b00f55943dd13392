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
    if (rotation) Tweens::RotateQuaternion(t, to->rotation(), duration).SetEase(ease).SetId(owner);
    if (scale) Tweens::Scale(t, to->localScale(), duration).SetEase(ease).SetId(owner);
}

}  // namespace

Vector3 SnapToClosestPointParentPointData::PointPosition() const {
    const Transform* root = rootObject.get();
    const Vector3 own = root ? root->localPosition() : Vector3::zero();
    Vector3 p;
    for (int c = 0; c < 3; ++c) p[c] = snappingAxes[c] == 1 ? pointPosition[c] : own[c];
    return p;
}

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
    t.field("dragTranslateSnapToPointData", &C::dragTranslateSnapToPointData)
        .field("snapRange", &C::snapRange)
        .field("moveDuration", &C::moveDuration)
        .field("easeType", &C::easeType)
        .event("OnSnapEvent", &C::OnSnapEvent)
        .event("OnSnapEndEvent", &C::OnSnapEndEvent)
        .event("OnNoSnapEvent", &C::OnNoSnapEvent)
        .op("SnapIfInRange", &C::SnapIfInRange);
}

void DragTranslateSnapToPointFeature::SnapIfInRange() {
    if (dragTranslateSnapToPointData.empty()) {
        Log::Error(Where(this) + " has no snap points");
        return;
    }
    const Vector3 pos = transform()->localPosition();
    std::vector<SnapCandidate> candidates;
    for (auto& e : dragTranslateSnapToPointData) candidates.push_back({e.GetRange(pos), true});
    const SnapChoice choice = ChooseNearestSnap(candidates);
    if (!SnapsWithin(choice, snapRange)) {
        OnNoSnapEvent.Invoke();
        return;
    }
    StopSnapMove();
    const Vector3 to = dragTranslateSnapToPointData[choice.index].GetSnapPoint();
    OnSnapEvent.Invoke();
    if (destroyRequested()) return;
    Tweens::LocalMove(transform(), to, moveDuration)
        .SetEase(easeType)
        .SetId(this)
        .OnComplete([this] { OnSnapEndEvent.Invoke(); });
}

void DragTranslateSnapToPointWithDisable::Declare(
    TypeBuilder<DragTranslateSnapToPointWithDisable>& t) {
    using C = DragTranslateSnapToPointWithDisable;
    t.field("dragTranslateSnapToPointData", &C::dragTranslateSnapToPointData)
        .field("snapRange", &C::snapRange)
        .field("moveDuration", &C::moveDuration)
        .field("easeType", &C::easeType)
        .event("OnSnapEvent", &C::OnSnapEvent)
        .event("OnSnapEndEvent", &C::OnSnapEndEvent)
        .event("OnNoSnapEvent", &C::OnNoSnapEvent)
        .op("SnapIfInRange", &C::SnapIfInRange)
        .op("EnableWithId", &C::EnableWithId)
        .op("DisableWithId", &C::DisableWithId);
}

void DragTranslateSnapToPointWithDisable::SnapIfInRange() {
    if (dragTranslateSnapToPointData.empty()) {
        Log::Error(Where(this) + " has no snap points");
        return;
    }
    const Vector3 pos = transform()->localPosition();
    std::vector<SnapCandidate> candidates;
    for (auto& e : dragTranslateSnapToPointData)
        candidates.push_back({e.GetRange(pos), !e.disabled});
    const SnapChoice choice = ChooseNearestSnap(candidates);
    if (!SnapsWithin(choice, snapRange)) {
        OnNoSnapEvent.Invoke();
        return;
    }
    StopSnapMove();
    auto& entry = dragTranslateSnapToPointData[choice.index];
    const Vector3 to = entry.GetSnapPoint();
    entry.OnSnapEvent.Invoke();
    OnSnapEvent.Invoke();
    if (destroyRequested()) return;
    Tweens::LocalMove(transform(), to, moveDuration)
        .SetEase(easeType)
        .SetId(this)
        .OnComplete([this] { OnSnapEndEvent.Invoke(); });
}

void DragTranslateSnapToPointWithDisable::EnableWithId(int id) {
    SetDisabled(id, false);
}

void DragTranslateSnapToPointWithDisable::DisableWithId(int id) {
    SetDisabled(id, true);
}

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
    t.field("dragTranslateSnapAlignToObjectData", &C::dragTranslateSnapAlignToObjectData)
        .field("snapRange", &C::snapRange)
        .field("snapDuration", &C::snapDuration)
        .field("easeType", &C::easeType)
        .event("OnSnapEvent", &C::OnSnapEvent)
        .event("OnSnapEndEvent", &C::OnSnapEndEvent)
        .event("OnNoSnapEvent", &C::OnNoSnapEvent)
        .op("SnapIfInRange", &C::SnapIfInRange);
}

void DragTranslateSnapAlignToObject::SnapIfInRange() {
    if (dragTranslateSnapAlignToObjectData.empty()) {
        Log::Error(Where(this) + " has no objects to align with");
        return;
    }
    const Vector3 pos = transform()->position();
    std::vector<SnapCandidate> candidates;
    for (auto& e : dragTranslateSnapAlignToObjectData) {
        const Transform* o = e.objectToAlignWith.get();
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
    t.field("dragTranslateSnapAlignToTargetPlaceData", &C::dragTranslateSnapAlignToTargetPlaceData)
        .field("snapRange", &C::snapRange)
        .field("snapDuration", &C::snapDuration)
        .field("easeType", &C::easeType)
        .event("OnSnapEvent", &C::OnSnapEvent)
        .event("OnSnapEndEvent", &C::OnSnapEndEvent)
        .event("OnNoSnapEvent", &C::OnNoSnapEvent)
        .op("SnapIfInRange", &C::SnapIfInRange);
}

void DragTranslateSnapAlignToTargetPlace::OnDragStarted() {
    StopSnapMove();
    LeaveHeldPlace();
}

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
    if (!SnapsWithin(choice, snapRange)) {
        if (dragTranslateSnapAlignToTargetPlaceData.empty())
            Log::Error(Where(this) + " has no target places");
        OnNoSnapEvent.Invoke();
        return;
    }
    StopSnapMove();
    const auto& entry = dragTranslateSnapAlignToTargetPlaceData[choice.index];
    Handle<TargetPlace> place = entry.targetPlace;
    const bool alignRotation = entry.alignRotation, alignScale = entry.alignScale;
    OnSnapEvent.Invoke();
    if (destroyRequested() || !place.get() || place->IsBusy()) return;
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
    return ~LayerMask::Of(LayerMask::NameToLayer("Swipeable"));
}
}  // namespace

int DragTranslateSnapAlignToObjectByRaycast::FindHitEntry() {
    Camera* cam = Camera::main();
    if (!cam) return -1;
    const Vector3 o = transform()->position() + pivotSourceMove;
    RaycastHit hit;
    if (!Physics::Raycast(Ray(o, o - cam->transform()->position()), &hit, Physics::kInfinity,
                          NotSwipeable()))
        return -1;
    return EntryAlignedWith(hit.transform());
}

int DragTranslateSnapAlignToObjectByRaycast::EntryAlignedWith(const Transform* hit) const {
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
    for (auto& e : snapToClosestPointData) e.rootObject = transform();
}

void SnapToClosestPointOnDragEnd::SnapToClosestPoint() {
    if (snapToClosestPointData.empty()) {
        Log::Error(Where(this) + " has no points to snap to");
        return;
    }
    const Vector3 pos = transform()->localPosition();
    std::vector<SnapCandidate> candidates;
    for (auto& e : snapToClosestPointData)
        candidates.push_back({Vector3::Distance(e.PointPosition(), pos), true});
    const SnapChoice choice = ChooseNearestSnap(candidates);
    StopSnapMove();
    const auto& entry = snapToClosestPointData[choice.index];
    Handle<Transform> parent = entry.parent;
    const bool reparent = !entry.parent.empty();
    Tweens::LocalMove(transform(), entry.PointPosition(), moveDuration)
        .SetSnapping(tweenSnapping)
        .SetId(this)
        .OnComplete([this, parent, reparent] {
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
