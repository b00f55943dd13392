/*
 * Stores and simplifies the points of lines, and records the path of moving objects as timed
 * points. A trail ages in LateUpdate: old points are dropped first, then the current position may
 * be added.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace pw {

PW_REGISTER_COMPONENT(SpriteRenderer)
PW_REGISTER_COMPONENT(LineRenderer)
PW_REGISTER_COMPONENT(TrailRenderer)

namespace {
float DistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // Both ends coincide, as in a closed line, so there is no direction to project on.
    if (len2 <= 0) return Vector3::Distance(p, a);
    const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return Vector3::Distance(p, a + ab * t);
}

// Finds the point farthest from the segment first-last, keeps it if it reaches the tolerance, and
// repeats on both halves. With (0,0), (1,0.55), (2,1), (3,0) and tolerance 0.1, (2,1) is kept at
// distance 1; then (1,0.55) is only 0.045 from the segment (0,0)-(2,1) and goes.
void Keep(const std::vector<Vector3>& pts, size_t first, size_t last, float tol,
          std::vector<bool>& keep) {
    if (last <= first + 1) return;
    float worst = -1;
    size_t at = first;
    for (size_t i = first + 1; i < last; ++i) {
        const float d = DistanceToSegment(pts[i], pts[first], pts[last]);
        if (d > worst) {
            worst = d;
            at = i;
        }
    }
    // Strictly less, so a tolerance of 0 removes nothing, not even points exactly on the line.
    if (worst < tol) return;
    keep[at] = true;
    Keep(pts, first, at, tol, keep);
    Keep(pts, at, last, tol, keep);
}
}  // namespace

std::vector<size_t> SimplifyPolyline(const std::vector<Vector3>& points, float tolerance) {
    std::vector<size_t> out;
    if (points.size() <= 2) {
        for (size_t i = 0; i < points.size(); ++i) out.push_back(i);
        return out;
    }
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    Keep(points, 0, points.size() - 1, std::max(0.0f, tolerance), keep);
    for (size_t i = 0; i < points.size(); ++i)
        if (keep[i]) out.push_back(i);
    return out;
}

void LineRenderer::SetPositionCount(int count) {
    count = std::max(0, count);
    // Copied before the resize, which may move the storage.
    const Vector3 fill = positions.empty() ? Vector3::zero() : positions.back();
    positions.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) positions[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[index] : Vector3::zero();
}

void LineRenderer::Simplify(float tolerance) {
    std::vector<Vector3> kept;
    for (size_t i : SimplifyPolyline(positions, tolerance)) kept.push_back(positions[i]);
    positions = std::move(kept);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[index].position : Vector3::zero();
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (auto& p : points_) out.push_back(p.position);
    return out;
}

void TrailRenderer::AddPosition(Vector3 p) {
    points_.push_back({p, Time::timeAsDouble()});
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    // Runs before the emitting check so that a trail keeps fading after emission is switched off.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time + 1e-6; });
    if (!emitting) return;
    const Vector3 at = transform()->position();
    // Measured from the last recorded point, so slow movement adds up over frames until it reaches
    // the minimum. Once every point has expired, even a resting object records one again.
    if (points_.empty() || Vector3::Distance(points_.back().position, at) >= minVertexDistance)
        AddPosition(at);
}

}  // namespace pw
