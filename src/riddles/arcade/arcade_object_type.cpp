/*
 * Ages an explosion by frame time and destroys its game object when the lifetime is used up; also
 * registers the tag component.
 */
#include "riddles/arcade/arcade_object_type.h"

#include "platform/scene/component_check.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace pw {

void ArcadeExplosion::Update() {
    age_ += Time::deltaTime();
    if (age_ >= lifetime) Object::Destroy(gameObject());
}

void ArcadeExplosion::Declare(TypeBuilder<ArcadeExplosion>& t) {
    t.field("lifetime", &ArcadeExplosion::lifetime)
        .check([](const ArcadeExplosion& e, CheckReport& r) {
            // The negated comparison also rejects NaN.
            if (!(e.lifetime > 0)) r.Error("lifetime must be above 0");
        });
}

PW_REGISTER_COMPONENT(ArcadeObjectType)
PW_REGISTER_COMPONENT(ArcadeExplosion)

}  // namespace pw
