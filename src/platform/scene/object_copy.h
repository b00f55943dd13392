#pragma once
// Copying a live object: its flags, transform, components (every declared field) and
// children, built apart and only then brought to life, like a loaded object.
namespace pw {

class GameObject;
class Transform;

// The copy becomes a root of the original's scene at the original's world placement, or a
// child of `parent` keeping that placement. References inside the copied tree point at the
// copies; references outside it stay. Components that scene data cannot create are left
// out with a warning. Null for a null original.
GameObject* CopyObject(const GameObject* original, Transform* parent = nullptr);

}  // namespace pw
