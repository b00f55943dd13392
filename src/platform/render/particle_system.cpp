/*
 * Simulates particles on the CPU, with Play, Stop and Pause setting flags that Update acts on each
 * frame. Update moves and ages the living particles, removes the expired ones, then emits new
 * ones, so a new particle is first moved on the following update.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/device/random.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace pw {

PW_REGISTER_COMPONENT(ParticleSystem)
PW_REGISTER_COMPONENT(Light)

namespace {
// Draws points in a cube and rejects those outside the unit sphere, which would otherwise favour
// the corners. Points near the centre are rejected too, as they normalize poorly. After 16 misses
// it settles for up.
Vector3 RandomDirection() {
    for (int i = 0; i < 16; ++i) {
        Vector3 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                  Random::Range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() > 1e-4f && v.sqrMagnitude() <= 1) return v.normalized();
    }
    return Vector3::up();
}
constexpr float kGravity = -9.81f;
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // The clock restarts only from a full stop, so Play after Pause carries on where it was.
    if (!playing_) time_ = 0;
    playing_ = true;
    paused_ = false;
    emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    paused_ = false;
    if (clear) particles_.clear();
    // Still "playing" while particles live, as a stopped system fades out.
    playing_ = !particles_.empty();
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Emit(int count) {
    const Vector3 at = transform()->position();
    // At the particle limit the rest of the count is dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(0, maxParticles);
         ++i) {
        Particle p;
        p.position = at;
        p.velocity = RandomDirection() * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    if (paused_) return;
    const float dt = Time::deltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y += kGravity * gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        time_ += dt;
        if (!looping && time_ >= duration) {
            emitting_ = false;
        } else {
            if (looping && duration > 0) time_ = std::fmod(time_, duration);
            // Carries the fraction of a particle between frames. At rate 10 and dt 0.016 each
            // frame adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
            emitDebt_ += std::max(0.0f, emissionRate) * dt;
            const int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            Emit(n);
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace pw
