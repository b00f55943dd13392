#pragma once
// Lines through points, and trails left by a moving object.
#include <vector>

#include "platform/render/renderer.h"

namespace pw {

// Indices of the points kept when simplifying a polyline: points closer than `tolerance`
// to the line through their kept neighbours go (Ramer-Douglas-Peucker); ends always stay.
std::vector<size_t> SimplifyPolyline(const std::vector<Vector3>& points, float tolerance);

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with copies of the last point (or zeros), shrinks from the end.
    void SetPositionCount(int count);
    // Ignored outside 0..count-1.
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    // Removes points that deviate less than `tolerance` from the line.
    void Simplify(float tolerance);

    static void Declare(TypeBuilder<LineRenderer>& t) {
        t.base<Renderer>()
            .field("positions", &LineRenderer::positions)
            .field("useWorldSpace", &LineRenderer::useWorldSpace)
            .field("loop", &LineRenderer::loop)
            .field("startWidth", &LineRenderer::startWidth)
            .field("endWidth", &LineRenderer::endWidth)
            .field("startColor", &LineRenderer::startColor)
            .field("endColor", &LineRenderer::endColor);
    }
};

// Records the object's world position every frame while emitting; points older than
// `time` seconds fade out.
class TrailRenderer : public Renderer {
public:
    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    std::vector<Vector3> GetPositions() const;
    void Clear() { points_.clear(); }
    void AddPosition(Vector3 p);

    void LateUpdate() override;

    static void Declare(TypeBuilder<TrailRenderer>& t) {
        t.base<Renderer>()
            .field("time", &TrailRenderer::time)
            .field("minVertexDistance", &TrailRenderer::minVertexDistance)
            .field("emitting", &TrailRenderer::emitting)
            .field("startWidth", &TrailRenderer::startWidth)
            .field("endWidth", &TrailRenderer::endWidth)
            .field("startColor", &TrailRenderer::startColor)
            .field("endColor", &TrailRenderer::endColor)
            .op("Clear", &TrailRenderer::Clear);
    }

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> points_;
};

}  // namespace pw
