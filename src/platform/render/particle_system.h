#pragma once
// A simple particle system: particles emitted at a rate or in bursts, flying straight out
// of the object at startSpeed in random directions (the shared generator), dying after
// startLifetime. Simulated in Update; the frontend draws `particles()`.
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/registry.h"

namespace pw {

struct Particle {
    Vector3 position;  // world
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white();
};

class ParticleSystem : public Component {
public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    float gravityModifier = 0;
    float emissionRate = 10;  // per second
    int maxParticles = 1000;

    void Play();
    // Stops emitting; with clear the live particles go too.
    void Stop(bool clear = false);
    void StopEmittingAndClear() { Stop(true); }
    void Pause();
    void Clear() { particles_.clear(); }
    // Emits count particles at once (even when stopped).
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void Update() override;

    static void Declare(TypeBuilder<ParticleSystem>& t) {
        t.field("duration", &ParticleSystem::duration)
            .field("looping", &ParticleSystem::looping)
            .field("playOnAwake", &ParticleSystem::playOnAwake)
            .field("startLifetime", &ParticleSystem::startLifetime)
            .field("startSpeed", &ParticleSystem::startSpeed)
            .field("startSize", &ParticleSystem::startSize)
            .field("startColor", &ParticleSystem::startColor)
            .field("gravityModifier", &ParticleSystem::gravityModifier)
            .field("emissionRate", &ParticleSystem::emissionRate)
            .field("maxParticles", &ParticleSystem::maxParticles)
            .op("Play", &ParticleSystem::Play)
            .op("Pause", &ParticleSystem::Pause)
            .op("Clear", &ParticleSystem::Clear)
            .op("Emit", &ParticleSystem::Emit)
            .op("StopEmittingAndClear", &ParticleSystem::StopEmittingAndClear);
    }

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
};

enum class LightType { Directional, Point, Spot };
template <>
struct EnumNames<LightType> {
    static constexpr std::pair<std::string_view, LightType> values[] = {
        {"Directional", LightType::Directional},
        {"Point", LightType::Point},
        {"Spot", LightType::Spot}};
};

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;

    void SetIntensity(float v) { intensity = v; }
    static void Declare(TypeBuilder<Light>& t) {
        // "type" names the component in scene data, so the kind of light goes by another key.
        t.field("lightType", &Light::type)
            .field("color", &Light::color)
            .field("intensity", &Light::intensity)
            .field("range", &Light::range)
            .field("spotAngle", &Light::spotAngle)
            .op("SetIntensity", &Light::SetIntensity);
    }
};

}  // namespace pw
