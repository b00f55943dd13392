#pragma once
// Blend shapes of the built-in meshes: each shape is a deformation at full weight (100),
// mixed in by its weight. A shape scales the mesh about its centre and moves one side of
// it (or all of it) by an offset, which is enough for squashing, stretching, opening and
// bulging the simple meshes riddles use.
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/registry.h"

namespace pw {

struct BlendShapeTarget {
    Vector3 scale{1, 1, 1};  // of every vertex, about the mesh centre
    Vector3 offset;          // added to the vertices on `side`
    // Which vertices the offset moves: those with a positive dot product with it, or all
    // of them for (0, 0, 0).
    Vector3Int side;

    static void Declare(RecordBuilder<BlendShapeTarget>& r) {
        r.field("scale", &BlendShapeTarget::scale)
            .field("offset", &BlendShapeTarget::offset)
            .field("side", &BlendShapeTarget::side);
    }
};

// True when some shape has a weight that changes the mesh.
bool BlendShapesActive(const std::vector<BlendShapeTarget>& shapes,
                       const std::vector<float>& weights);
// A mesh-space vertex and its normal under the weighted shapes (weights 0..100; a shape
// without a weight counts as 0, a weight without a shape is ignored).
Vector3 BlendVertex(Vector3 v, const std::vector<BlendShapeTarget>& shapes,
                    const std::vector<float>& weights);
Vector3 BlendNormal(Vector3 n, const std::vector<BlendShapeTarget>& shapes,
                    const std::vector<float>& weights);

}  // namespace pw
