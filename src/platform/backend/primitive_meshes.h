#pragma once
// Vertex data of the built-in meshes, in object space: cube of side 1, sphere of diameter
// 1, cylinder and capsule of diameter 1 and height 2 along y, plane of 10 x 10 facing +y,
// quad of 1 x 1 facing -z (towards a camera that looks along +z).
#include <cstdint>
#include <vector>

#include "platform/render/renderer.h"

namespace pw::backend {

struct MeshData {
    // Interleaved: position xyz, normal xyz, uv.
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
};

MeshData BuildPrimitive(PrimitiveMesh mesh);

}  // namespace pw::backend
