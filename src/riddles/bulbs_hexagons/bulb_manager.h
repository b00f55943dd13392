#pragma once
// The lamp socket: a bulb screwed in and the switch. The right bulb lights up and solves
// the riddle; a wrong one flickers and bursts.
#include "platform/render/particle_system.h"
#include "platform/scene/registry.h"
#include "platform/time/routine.h"

namespace pw {

class BulbManager : public Component {
public:
    Handle<Light> light;
    float value = 0;
    Handle<ParticleSystem> explodeParticle;
    Handle<GameObject> CorrectBulb;
    Handle<GameObject> Bulb;
    SceneEvent<> OnExplode;
    SceneEvent<> OnCorrect;
    SceneEvent<> OnStartExplosion;
    SceneEvent<> OnIsBulb;
    SceneEvent<> OnNoBulb;

    void AddBulb(GameObject* bulb) { Bulb = bulb; }
    void CheckIsBulb();
    void TurnOnLight();
    void TurnOffLight();
    // A flicker already running is not started again.
    void StartExplosion();
    bool flickering() const { return static_cast<bool>(flicker_); }

    // Routines stop with the object's deactivation: the switch must not stay dead.
    void OnDisable() override { flicker_ = {}; }
    void OnDestroy() override;
    static void Declare(TypeBuilder<BulbManager>& t);

private:
    Routine Flicker(Handle<GameObject> bulb);
    // Tweens `value` to v over t seconds, writing it to the light on every update.
    void ChangeIntesivity(float v, float t);
    void SetIntensity(float v);
    RoutineHandle flicker_;
};

}  // namespace pw
