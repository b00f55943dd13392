/*
 * Evaluates a Catmull-Rom curve at a fractional node index and shapes a LineRenderer with it.
 * SampleSpline does the maths for one point, SamplePoints calls it at even steps, and Awake passes
 * those points to the line once.
 */
#include "platform/render/spline.h"

#include <algorithm>
#include <cmath>

#include "platform/math/curves.h"
#include "platform/render/line_renderer.h"

namespace pw {

SplineSample SampleSpline(const std::vector<Vector3>& nodes, float rate) {
    const int n = static_cast<int>(nodes.size());
    if (n == 0) return {Vector3::zero(), Quaternion::identity()};
    if (n == 1) return {nodes[0], Quaternion::identity()};
    // clamp would let NaN through, and converting NaN to int is undefined.
    if (!std::isfinite(rate)) rate = 0;
    rate = std::clamp(rate, 0.0f, static_cast<float>(n - 1));
    // The last node belongs to the last segment: with 4 nodes, rate 3 gives seg 2 and t 1.
    const int seg = std::min(static_cast<int>(rate), n - 2);
    const float t = rate - static_cast<float>(seg);
    // The ends are mirrored so the curve leaves and reaches them along the first/last gap.
    auto at = [&](int i) {
        // With the first nodes at x = 1 and 3, the mirrored point is 2 * 1 - 3 = -1.
        if (i < 0) return nodes[0] * 2.0f - nodes[1];
        if (i >= n) return nodes[n - 1] * 2.0f - nodes[n - 2];
        return nodes[i];
    };
    const Vector3 p0 = at(seg - 1), p1 = at(seg), p2 = at(seg + 1), p3 = at(seg + 2);
    Vector3 tangent = curves::CatmullRomTangent(p0, p1, p2, p3, t);
    // A vanishing tangent gives no direction, so the straight line between the two nodes replaces
    // it; if they coincide as well, the rotation is identity.
    if (tangent.sqrMagnitude() < 1e-12f) tangent = p2 - p1;
    const Quaternion rotation = tangent.sqrMagnitude() < 1e-12f
                                    ? Quaternion::identity()
                                    : Quaternion::LookRotation(tangent.normalized());
    return {curves::CatmullRom(p0, p1, p2, p3, t), rotation};
}

std::vector<Vector3> Spline::SamplePoints(int perNode) const {
    std::vector<Vector3> out;
    if (nodes.size() < 2) return nodes;
    perNode = std::clamp(perNode, 1, 64);
    const int gaps = nodeCount() - 1;
    // Three nodes at 8 per gap run i from 0 to 16, which is 17 points, the last at index 2.
    for (int i = 0; i <= gaps * perNode; ++i)
        out.push_back(GetSample(static_cast<float>(i) / static_cast<float>(perNode)).position);
    return out;
}

void Spline::Awake() {
    if (auto* line = gameObject()->GetComponent<LineRenderer>(); line && nodes.size() >= 2) {
        // The samples are local to this object, so the line has to treat them as local too.
        line->useWorldSpace = false;
        line->SetPositions(SamplePoints(lineSamplesPerNode));
    }
}

void Spline::Declare(TypeBuilder<Spline>& t) {
    t.field("nodes", &Spline::nodes)
        .field("lineSamplesPerNode", &Spline::lineSamplesPerNode)
        .check([](const Spline& s, CheckReport& r) {
            if (s.nodes.size() < 2)
                r.Error("a spline needs at least two nodes, it has " +
                        std::to_string(s.nodes.size()));
        });
}

PW_REGISTER_COMPONENT(Spline)

}  // namespace pw
