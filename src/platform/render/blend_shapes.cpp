#include "platform/render/blend_shapes.h"

#include <algorithm>
#include <cmath>

namespace pw {

namespace {

float WeightOf(const std::vector<float>& weights, size_t i) {
    if (i >= weights.size() || !std::isfinite(weights[i])) return 0.0f;
    return weights[i] / 100.0f;
}

bool OnSide(Vector3 v, Vector3Int side) {
    if (side == Vector3Int::zero()) return true;
    return Vector3::Dot(v, ToVector3(side)) > 1e-6f;
}

// The combined per-axis scale of the weighted shapes.
Vector3 ScaleOf(const std::vector<BlendShapeTarget>& shapes, const std::vector<float>& weights) {
    Vector3 s{1, 1, 1};
    for (size_t i = 0; i < shapes.size(); ++i) {
        const float w = WeightOf(weights, i);
        for (int a = 0; a < 3; ++a) s[a] += (shapes[i].scale[a] - 1.0f) * w;
    }
    return s;
}

}  // namespace

bool BlendShapesActive(const std::vector<BlendShapeTarget>& shapes,
                       const std::vector<float>& weights) {
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (WeightOf(weights, i) == 0.0f) continue;
        if (shapes[i].scale != Vector3{1, 1, 1} || shapes[i].offset != Vector3{}) return true;
    }
    return false;
}

Vector3 BlendVertex(Vector3 v, const std::vector<BlendShapeTarget>& shapes,
                    const std::vector<float>& weights) {
    Vector3 out = Vector3::Scale(v, ScaleOf(shapes, weights));
    // Sides are judged on the undeformed mesh, so a shape never moves a vertex twice over.
    for (size_t i = 0; i < shapes.size(); ++i)
        if (OnSide(v, shapes[i].side)) out += shapes[i].offset * WeightOf(weights, i);
    return out;
}

Vector3 BlendNormal(Vector3 n, const std::vector<BlendShapeTarget>& shapes,
                    const std::vector<float>& weights) {
    // Normals go with the inverse of the scale; a flattened axis keeps its normal.
    const Vector3 s = ScaleOf(shapes, weights);
    Vector3 m;
    for (int a = 0; a < 3; ++a) m[a] = std::abs(s[a]) > 1e-6f ? n[a] / s[a] : n[a];
    const float len = m.magnitude();
    return len > 1e-6f ? m * (1.0f / len) : n;
}

}  // namespace pw
