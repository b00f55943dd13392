#pragma once
// What the renderer needs of the scene's local lights, and the glow of a lamp's bulb.
#include <vector>

#include "platform/math/math.h"
#include "platform/render/particle_system.h"
#include "platform/scene/registry.h"

namespace pw {

class Engine;
class Material;

// A point or spot light as the renderer lights with it (spots light all round, like points).
struct PointLightData {
    Vector3 position;
    Color color;  // colour times intensity
    float range = 0;
};

// Enabled point and spot lights on active objects that give any light, brightest first, at
// most `limit`.
std::vector<PointLightData> ActivePointLights(Engine& engine, size_t limit);

// Light a surface of the material gives off by itself ("_EmissionColor"; black when unset).
Color EmissionOf(const Material* material);

// Makes its object's material glow with a light while the object is near it: a bulb that
// shines when the lamp it is screwed into is on, and stays dark on the table.
class LightGlow : public Component {
public:
    Handle<Light> light;
    // The glow is the light's colour times its intensity times this.
    float gain = 1;
    // Farther from the light than this, no glow.
    float maxDistance = 0.5f;

    // The glow colour it would show now.
    Color Glow() const;
    void LateUpdate() override;
    static void Declare(TypeBuilder<LightGlow>& t) {
        t.field("light", &LightGlow::light)
            .field("gain", &LightGlow::gain)
            .field("maxDistance", &LightGlow::maxDistance);
    }
};

}  // namespace pw
