#pragma once
// A smooth curve through nodes (Catmull-Rom, passing through every node), sampled at a
// fractional node index: 0 is the first node, nodeCount - 1 the last. Cables are made of it;
// a LineRenderer on the same object is shaped along the curve at creation.
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/registry.h"

namespace pw {

struct SplineSample {
    Vector3 position;     // local to the spline's object
    Quaternion rotation;  // looking along the curve
};

// The curve through `nodes` at `rate` (clamped to 0..n-1). Fewer than two nodes give the
// node itself (or the origin) facing forward.
SplineSample SampleSpline(const std::vector<Vector3>& nodes, float rate);

class Spline : public Component {
public:
    std::vector<Vector3> nodes;  // local positions
    // Line points per node gap when shaping the object's LineRenderer.
    int lineSamplesPerNode = 8;

    int nodeCount() const { return static_cast<int>(nodes.size()); }
    SplineSample GetSample(float rate) const { return SampleSpline(nodes, rate); }
    // Points along the whole curve, `perNode` per gap plus the last node.
    std::vector<Vector3> SamplePoints(int perNode) const;

    void Awake() override;
    static void Declare(TypeBuilder<Spline>& t);
};

}  // namespace pw
