/*
 * Stores placement relative to the parent and offers it in both local and world terms. Local
 * accessors read or write the three stored fields directly; world accessors derive their result
 * from those fields and the parent chain. Nothing derived is cached, so results are current but
 * cost more the deeper the object sits, and a loop that needs one repeatedly should keep it in a
 * variable.
 */
#pragma once
// Placement of a game object: local position, rotation and scale under its parent.
#include <string_view>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace pw {

// Selects the axes in which Translate and Rotate read their argument; both default to Self.
enum class Space { World, Self };

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    // Normalised because the rotation formulas expect a unit quaternion; callers may pass a
    // product that has drifted.
    void SetLocalRotation(Quaternion q) { localRotation_ = q.normalized(); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    // Derived from the quaternion, not remembered, so the angles read back may differ from those
    // set while meaning the same rotation.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    // These three axes come from rotation alone, so they keep unit length under any scale.
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Matrix4x4 localToWorldMatrix() const;
    // Inverts the whole matrix on each call. It needs a non-zero scale on each axis here and in
    // the parents, as a flattened axis cannot be undone.
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const {
        return Quaternion::Inverse(rotation()) * d;
    }
    // Rotation and scale.
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 euler, Space space = Space::Self);
    void Rotate(Vector3 axis, float angle, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());

    Transform* parent() const;
    // Re-parents (nullptr: a root of the object's scene). With worldPositionStays the
    // world placement is kept, else the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // A child by slash-separated path of names ("Panel/Button").
    Transform* Find(std::string_view path) const;
    // A transform counts as a child of itself, and the test covers parents at any depth. Null
    // gives false.
    bool IsChildOf(const Transform* other) const;

private:
    // With these defaults a new transform coincides with its parent.
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
};

}  // namespace pw
