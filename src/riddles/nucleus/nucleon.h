#pragma once
// A decorative atom: particles spawned on a sphere and pulled to its centre by physics.
#include <vector>

#include "platform/physics/rigidbody.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/registry.h"

namespace pw {

class Nucleon : public Component {
public:
    float attractionForce = 1;
    Handle<Rigidbody> body;  // found at creation

    void Awake() override;
    void FixedUpdate() override;
    static void Declare(TypeBuilder<Nucleon>& t);
};

class NucleonSpawner : public Component {
public:
    float timeBetweenSpawns = 0.5f;
    float spawnDistance = 3;
    std::vector<AssetPath> nucleonTemplates;  // each carries a Nucleon
    float timeSinceLastSpawn = 0;
    // The oldest go once there are this many, so a long stay does not fill the scene.
    int maxNucleons = 40;

    void FixedUpdate() override;
    static void Declare(TypeBuilder<NucleonSpawner>& t);

private:
    void Spawn();
    std::vector<Handle<GameObject>> spawned_;
};

}  // namespace pw
