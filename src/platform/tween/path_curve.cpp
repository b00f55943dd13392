/*
 * Flattens a path into sample points and finds positions along it by distance travelled. Build
 * feeds the samples through Add, which keeps a running length beside each one, and notes the
 * length at which each waypoint lies. At and WaypointAt turn progress into a distance and search
 * those lengths, so equal steps of progress cover equal distances however unevenly the samples are
 * spaced.
 */
#include "platform/tween/path_curve.h"

#include <algorithm>
#include <cmath>

#include "platform/math/curves.h"

namespace pw {

// samples_ and lengths_ must stay the same size, with lengths_ never falling, or the binary search
// in At fails.
void PathCurve::Add(Vector3 p) {
    const float len =
        samples_.empty() ? 0.0f : lengths_.back() + Vector3::Distance(samples_.back(), p);
    samples_.push_back(p);
    lengths_.push_back(len);
}

PathCurve PathCurve::Build(Vector3 start, const std::vector<Vector3>& points, PathType type,
                           int resolution) {
    PathCurve c;
    // At least one step per piece, so each waypoint gets a sample and the division by resolution
    // is valid.
    resolution = std::max(1, resolution);
    c.Add(start);
    c.waypointLengths_.push_back(0.0f);
    switch (type) {
        case PathType::Linear:
            for (Vector3 p : points) {
                c.Add(p);
                c.waypointLengths_.push_back(c.lengths_.back());
            }
            break;
        case PathType::CatmullRom: {
            std::vector<Vector3> all{start};
            all.insert(all.end(), points.begin(), points.end());
            const size_t n = all.size();
            for (size_t i = 1; i < n; ++i) {
                // The ends repeat themselves, so the curve starts and stops along its chord.
                const Vector3 p0 = all[i >= 2 ? i - 2 : 0];
                const Vector3 p3 = all[std::min(i + 1, n - 1)];
                // Starts at 1 because the previous piece already added its end point.
                for (int s = 1; s <= resolution; ++s)
                    c.Add(
                        curves::CatmullRom(p0, all[i - 1], all[i], p3,
                                           static_cast<float>(s) / static_cast<float>(resolution)));
                c.waypointLengths_.push_back(c.lengths_.back());
            }
            break;
        }
        case PathType::CubicBezier: {
            // Points come in threes, the end point first and then its two controls. Seven points
            // make two pieces, and the one left over is counted in dropped_.
            const size_t whole = points.size() / 3 * 3;
            c.dropped_ = static_cast<int>(points.size() - whole);
            Vector3 from = start;
            for (size_t i = 0; i < whole; i += 3) {
                const Vector3 p = points[i], a = points[i + 1], b = points[i + 2];
                for (int s = 1; s <= resolution; ++s)
                    c.Add(curves::CubicBezier(
                        from, a, b, p, static_cast<float>(s) / static_cast<float>(resolution)));
                c.waypointLengths_.push_back(c.lengths_.back());
                from = p;
            }
            break;
        }
    }
    return c;
}

Vector3 PathCurve::At(float p) const {
    if (samples_.empty()) return {};
    // The search below needs at least one piece, and a NaN or infinite p would give no usable
    // distance.
    if (samples_.size() == 1 || !std::isfinite(p)) return samples_.back();
    const float total = length();
    if (total <= 0.0f) return samples_.back();
    const float d = total * p;
    // The piece holding d: the first sample at or beyond it (the ends go on straight).
    size_t seg = std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin();
    // With lengths 0, 3, 7 and p = 0.5, d is 3.5, seg 2 and f 0.125. Past the end, p = 1.2 stays
    // on piece 2 with f = 1.35 and runs on beyond the last point.
    seg = std::clamp<size_t>(seg, 1, samples_.size() - 1);
    // Zero-length pieces (repeated points) are stepped over.
    while (seg + 1 < samples_.size() && lengths_[seg] - lengths_[seg - 1] <= 0.0f) ++seg;
    const float len = lengths_[seg] - lengths_[seg - 1];
    const float f = len > 0.0f ? (d - lengths_[seg - 1]) / len : 1.0f;
    return Vector3::LerpUnclamped(samples_[seg - 1], samples_[seg], f);
}

int PathCurve::WaypointAt(float p) const {
    const float total = length();
    // The small allowance lets rounding in total * p still count a waypoint as reached, such as
    // the last one at p = 1.
    const float d = total * p + 1e-5f * std::max(1.0f, total);
    int reached = 0;
    // Later matches overwrite earlier ones, so of waypoints at the same distance the last is
    // reported; 0 stands for the start.
    for (size_t i = 1; i < waypointLengths_.size(); ++i)
        if (waypointLengths_[i] <= d) reached = static_cast<int>(i);
    return reached;
}

}  // namespace pw
