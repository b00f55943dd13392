/*
 * Keeps a renewed cloud of bodies drawn to a centre. The spawner adds up physics time and, once an
 * interval is full, places a random template at spawnDistance from the origin. Each Nucleon then
 * pulls its own body towards its local origin. The spawner keeps handles to what it made, so it
 * can remove the oldest first.
 */
#include "riddles/nucleus/nucleon.h"

#include <cmath>

#include "platform/device/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace pw {

void Nucleon::Declare(TypeBuilder<Nucleon>& t) {
    t.field("attractionForce", &Nucleon::attractionForce);
}

void Nucleon::Awake() {
    body = gameObject()->GetComponent<Rigidbody>();
}

void Nucleon::FixedUpdate() {
    // Acts like a spring: at local (3, 0, 0) with attractionForce 1 the force is (-3, 0, 0), and
    // it fades to zero at the origin.
    if (Rigidbody* b = body.get()) b->AddForce(transform()->localPosition() * -attractionForce);
}

void NucleonSpawner::Declare(TypeBuilder<NucleonSpawner>& t) {
    t.field("timeBetweenSpawns", &NucleonSpawner::timeBetweenSpawns)
        .field("spawnDistance", &NucleonSpawner::spawnDistance)
        .field("nucleonTemplates", &NucleonSpawner::nucleonTemplates)
        .field("timeSinceLastSpawn", &NucleonSpawner::timeSinceLastSpawn)
        .field("maxNucleons", &NucleonSpawner::maxNucleons)
        .check([](const NucleonSpawner& s, CheckReport& r) {
            // Zero would spawn without end in one step.
            if (!(s.timeBetweenSpawns > 0)) r.Error("timeBetweenSpawns must be above 0");
            if (s.nucleonTemplates.empty()) r.Error("nucleonTemplates is empty");
            if (s.maxNucleons < 1) r.Error("maxNucleons must be at least 1");
        });
}

void NucleonSpawner::FixedUpdate() {
    if (!(timeBetweenSpawns > 0) || nucleonTemplates.empty()) return;
    timeSinceLastSpawn += Time::fixedDeltaTime();
    if (timeSinceLastSpawn < timeBetweenSpawns) return;
    // Subtracting keeps the remainder, so the average rate holds: 0.51 against 0.5 carries 0.01
    // over. At most one spawn happens per step.
    timeSinceLastSpawn -= timeBetweenSpawns;
    Spawn();
}

void NucleonSpawner::Spawn() {
    // Objects destroyed elsewhere leave empty handles, which would otherwise count towards the
    // limit.
    std::erase_if(spawned_, [](const Handle<GameObject>& h) { return !h; });
    // Makes room before spawning: with 40 alive and a limit of 40, the front one, the oldest,
    // goes.
    while (!spawned_.empty() && static_cast<int>(spawned_.size()) >= maxNucleons) {
        Object::Destroy(spawned_.front().get());
        spawned_.erase(spawned_.begin());
    }
    const AssetPath& which =
        nucleonTemplates[Random::Range(0, static_cast<int>(nucleonTemplates.size()))];
    // A uniform point on the unit sphere: uniform height and angle around.
    const float z = Random::Range(-1.0f, 1.0f);
    const float a = Random::Range(0.0f, 6.2831853f);
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    const Vector3 at = Vector3{ring * std::cos(a), ring * std::sin(a), z} * spawnDistance;
    if (GameObject* o = Instantiate(which.path)) {
        o->transform()->SetPosition(at);
        spawned_.push_back(o);
    }
}

PW_REGISTER_COMPONENT(Nucleon)
PW_REGISTER_COMPONENT(NucleonSpawner)

}  // namespace pw
