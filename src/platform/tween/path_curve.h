#pragma once
// The shape a path tween follows: the given points joined by straight lines or curves,
// sampled into a polyline so that the tween can move at constant speed along it.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/field_codec.h"

namespace pw {

enum class PathType {
    Linear,       // straight lines from point to point
    CatmullRom,   // a smooth curve through every point
    CubicBezier,  // points come in threes: a waypoint then its two control points
};

template <>
struct EnumNames<PathType> {
    static constexpr std::pair<std::string_view, PathType> values[] = {
        {"Linear", PathType::Linear},
        {"CatmullRom", PathType::CatmullRom},
        {"CubicBezier", PathType::CubicBezier}};
};

class PathCurve {
public:
    PathCurve() = default;
    // From `start` through `points`. A CubicBezier segment runs from the previous waypoint
    // (or the start) to its waypoint P, shaped by P's control points A (near the segment's
    // start) and B (near P); a trailing group of fewer than three points is dropped.
    // `resolution` is the number of samples per curved segment (at least 1).
    static PathCurve Build(Vector3 start, const std::vector<Vector3>& points, PathType type,
                           int resolution = 10);

    // The position at fraction p of the length; beyond 0..1 the first or last piece goes on
    // straight, so that overshooting eases stay smooth.
    Vector3 At(float p) const;
    // The last waypoint reached at fraction p (0 is the start, 1 the first given waypoint).
    int WaypointAt(float p) const;

    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    int waypointCount() const { return static_cast<int>(waypointLengths_.size()) - 1; }
    const std::vector<Vector3>& samples() const { return samples_; }
    // Points dropped by Build because they did not make a whole group.
    int droppedPoints() const { return dropped_; }

private:
    void Add(Vector3 p);
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;          // along the polyline, per sample
    std::vector<float> waypointLengths_;  // along the polyline, per waypoint (start first)
    int dropped_ = 0;
};

}  // namespace pw
