/*
 * Reads a material's reveal properties into a RevealSphere; a null material or one with another
 * shader gives the default struct, with uvReveal false.
 */
#include "platform/render/reveal_material.h"

#include "platform/render/material.h"

namespace pw {

RevealSphere RevealSphereOf(const Material* material) {
    RevealSphere s;
    if (!material || material->shader != "UVReveal") return s;
    s.uvReveal = true;
    s.visible = material->GetFloat("IsEnabled") >= 0.5f;
    const MaterialVector c = material->GetVector("SphereCenter");
    s.center = {c.x, c.y, c.z};
    // A radius that is set is taken as it stands, even 0.
    s.radius = material->HasProperty("SphereRadius") ? material->GetFloat("SphereRadius")
                                                     : kDefaultRevealRadius;
    return s;
}

}  // namespace pw
