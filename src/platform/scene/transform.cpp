/*
 * Computes world placement from local values on demand and converts world values back to local
 * ones when they are set. Only the local position, rotation and scale are stored, so moving a
 * parent moves its children with no update step, and each world read walks up the parents. The
 * hierarchy itself belongs to the game objects; the methods here reach it through gameObject().
 */
#include "platform/scene/transform.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace pw {

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    // The local matrix applies first, then the parent's. Under a parent at (10,0,0) with scale 2,
    // a local point (1,0,0) first takes this transform's own placement and then is doubled and
    // shifted by 10.
    return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    // The inverse of position(): with a parent at (10,0,0), unrotated and of scale 2, world
    // (12,0,0) is stored as (1,0,0).
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Each parent is multiplied on the left, so the root's rotation applies last. Scale plays no
    // part.
    for (const Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * world : world).normalized();
}

// A product per axis that ignores rotation, so it is only approximate when a rotated object sits
// under a parent with uneven scale.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    return Vector3::Scale(p->lossyScale(), localScale_);
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return localToWorldMatrix().inverse().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return localToWorldMatrix().inverse().MultiplyVector(v);
}

void Transform::Translate(Vector3 delta, Space space) {
    // Only the direction is turned; scale is left out, so a delta of length 1 moves the object 1
    // world unit whatever its size.
    if (space == Space::Self) delta = TransformDirection(delta);
    SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 euler, Space space) {
    Quaternion r = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
    if (space == Space::Self) axis = TransformDirection(axis);
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion r = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the point, not the position itself: from (3,0,0) around (1,0,0), half
    // a turn about the up axis takes offset (2,0,0) to (-2,0,0) and the object to (-1,0,0).
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == go->parent()) return;
    for (Transform* t = newParent; t; t = t->parent())
        if (t == this) return;  // would make a cycle
    // World values must be read before the parent changes, because they are computed through it.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    go->SetParentInternal(target, go->scene());
    if (!worldPositionStays) return;
    SetPosition(worldPos);
    SetRotation(worldRot);
    if (newParent) {
        Vector3 ps = newParent->lossyScale();
        // World scale 6 under a parent of scale 2 becomes local 3. Under a parent of scale 0 no
        // local value can give 6, so 6 itself is stored.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
        localScale_ = worldScale;
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
    auto& c = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return c[index]->transform();
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    const auto& list = go->parent() ? go->parent()->children() : go->scene()->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    go->SetParentInternal(go->parent(), go->scene(), index);
}

// Looks at direct children at each step and takes the first of that name, without going back: if
// only the second of two Panels has a Button, "Panel/Button" gives null. An empty path returns
// this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        const size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : t->gameObject()->children())
            if (c->name == part) {
                next = c->transform();
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

}  // namespace pw
