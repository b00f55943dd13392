#pragma once
// CopyObjectController: makes copies of its whole object, optionally under a parent.
#include "platform/scene/registry.h"

namespace pw {

class CopyObjectController : public Component {
public:
    // Copies go under it, keeping their world placement; roots of the scene without it.
    Handle<Transform> copyParent;
    // Its object is destroyed when this component is switched off.
    bool DestroyWhenDisabled = false;

    // A copy of the object with all its components and children.
    GameObject* Copy();

    void OnDisable() override;
    static void Declare(TypeBuilder<CopyObjectController>& t);
};

}  // namespace pw
