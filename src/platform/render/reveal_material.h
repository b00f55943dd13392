#pragma once
// The UV-reveal material: objects drawn with a material whose shader is "UVReveal" show only
// inside a sphere around the point a UV light hits ("SphereCenter", radius "SphereRadius",
// 0.8 when unset), and not at all while its float "IsEnabled" is below 0.5.
#include "platform/math/math.h"

namespace pw {

class Material;

struct RevealSphere {
    bool uvReveal = false;  // the material is a reveal material at all
    bool visible = false;   // the light is on
    Vector3 center;
    float radius = 0;
};

inline constexpr float kDefaultRevealRadius = 0.8f;

RevealSphere RevealSphereOf(const Material* material);

}  // namespace pw
