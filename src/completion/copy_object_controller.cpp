/*
 * Duplicates the object it sits on under an optional parent, and can remove that object when
 * disabled.
 */
#include "completion/copy_object_controller.h"

#include "platform/scene/game_object.h"
#include "platform/scene/object_copy.h"

namespace pw {

void CopyObjectController::Declare(TypeBuilder<CopyObjectController>& t) {
    t.field("copyParent", &CopyObjectController::copyParent)
        .field("DestroyWhenDisabled", &CopyObjectController::DestroyWhenDisabled)
        .op("Copy", &CopyObjectController::Copy);
}

GameObject* CopyObjectController::Copy() {
    return CopyObject(gameObject(), copyParent.get());
}

void CopyObjectController::OnDisable() {
    // The destroyRequested test keeps a second destroy request from being made while one is
    // already pending.
    if (DestroyWhenDisabled && !gameObject()->destroyRequested()) Object::Destroy(gameObject());
}

PW_REGISTER_COMPONENT(CopyObjectController)

}  // namespace pw
