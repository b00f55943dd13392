/*
 * Judges the bulb in the socket when the light is switched on: the correct one raises OnCorrect,
 * another one flickers in a coroutine and then bursts. The flicker_ handle doubles as the busy
 * mark, set by StartExplosion, cleared by Flicker and tested before a new start. During the
 * flicker, value carries the intensity from one tween to the next and is copied to the light.
 */
#include "riddles/bulbs_hexagons/bulb_manager.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "riddles/bulbs_hexagons/bulbs_hexagons_rules.h"

namespace pw {

PW_REGISTER_COMPONENT(BulbManager)

void BulbManager::Declare(TypeBuilder<BulbManager>& t) {
    t.field("light", &BulbManager::light)
        .field("value", &BulbManager::value)
        .field("explodeParticle", &BulbManager::explodeParticle)
        .field("CorrectBulb", &BulbManager::CorrectBulb)
        .field("Bulb", &BulbManager::Bulb)
        .event("OnExplode", &BulbManager::OnExplode)
        .event("OnCorrect", &BulbManager::OnCorrect)
        .event("OnStartExplosion", &BulbManager::OnStartExplosion)
        .event("OnIsBulb", &BulbManager::OnIsBulb)
        .event("OnNoBulb", &BulbManager::OnNoBulb)
        .op("AddBulb", &BulbManager::AddBulb)
        .op("CheckIsBulb", &BulbManager::CheckIsBulb)
        .op("TurnOnLight", &BulbManager::TurnOnLight)
        .op("TurnOffLight", &BulbManager::TurnOffLight)
        .op("StartExplosion", &BulbManager::StartExplosion)
        .check([](const BulbManager& b, CheckReport& r) {
            if (b.light.empty()) r.Error("light is not set");
            if (b.CorrectBulb.empty()) r.Error("CorrectBulb is not set");
        });
}

void BulbManager::CheckIsBulb() {
    // A burst bulb is gone, and its handle says so.
    if (Bulb)
        OnIsBulb.Invoke();
    else
        OnNoBulb.Invoke();
}

void BulbManager::SetIntensity(float v) {
    if (Light* l = light.get()) l->intensity = v;
}

void BulbManager::TurnOffLight() {
    SetIntensity(0);
}

void BulbManager::TurnOnLight() {
    if (!Bulb) return;
    // The switch does nothing while a bulb is bursting.
    if (flicker_) return;
    SetIntensity(0.6f);
    // The first flicker tween starts from value, so it must match the light as just switched on.
    if (Light* l = light.get()) value = l->intensity;
    // Compares the objects themselves: a bulb that merely looks like the correct one still bursts.
    if (Bulb.get() != CorrectBulb.get())
        StartExplosion();
    else
        OnCorrect.Invoke();
}

void BulbManager::StartExplosion() {
    // The scene can call this directly, past the test in TurnOnLight, so it needs its own.
    if (flicker_) return;
    OnStartExplosion.Invoke();
    // The handle is passed by value, so a later change of Bulb does not reach the running flicker.
    flicker_ = StartCoroutine(Flicker(Bulb));
}

void BulbManager::ChangeIntesivity(float v, float t) {
    // Ends the tween before it, so that two never write value at once; the new one goes on from
    // where value stands.
    Tweens::Kill(this);
    Tweens::To<float>([this] { return value; },
                      [this](float x) {
                          value = x;
                          SetIntensity(x);
                      },
                      v, t)
        .SetId(this)
        .SetTarget(this);
}

Routine BulbManager::Flicker(Handle<GameObject> bulb) {
    for (const riddles::FlickerStep& step : riddles::BulbFlickerSteps()) {
        ChangeIntesivity(step.intensity, step.tweenTime);
        co_await Wait::seconds(riddles::FlickerStepWait(step));
    }
    // Cleared before OnExplode, so listeners already find the flicker over.
    flicker_ = {};
    OnExplode.Invoke();
    // The bulb that flickered bursts, even if another one was screwed in meanwhile.
    if (GameObject* g = bulb.get()) Object::Destroy(g);
    if (ParticleSystem* p = explodeParticle.get()) p->Play();
}

void BulbManager::OnDestroy() {
    // The tween's functions hold a bare this and must not run after the component is gone.
    Tweens::Kill(this);
}

}  // namespace pw
