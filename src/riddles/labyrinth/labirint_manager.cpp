#include "riddles/labyrinth/labirint_manager.h"

#include "platform/physics/physics.h"

namespace pw {

void LabirintManager::Awake() {
    saved_ = Physics::gravity();
    set_ = true;
    Physics::SetGravity(kGravity);
}

// Gravity belongs to the whole game: the next level must not fall sideways.
void LabirintManager::OnDestroy() {
    if (set_) Physics::SetGravity(saved_);
    set_ = false;
}

PW_REGISTER_COMPONENT(LabirintManager)

}  // namespace pw
