/*
 * Builds the vertex and index lists of the built-in shapes. BuildPrimitive picks a shape, and the
 * helpers append to one Builder, which holds the growing mesh. Adding a vertex returns its index,
 * and triangles are then written in terms of those indices, so several parts, such as a cylinder's
 * side and caps, can go into one mesh.
 */
#include "platform/backend/primitive_meshes.h"

#include <cmath>
#include <numbers>

namespace pw::backend {

namespace {
struct Builder {
    MeshData data;
    // Eight floats make one vertex, so the new index is the count after the insertion less one:
    // with 16 floats stored it is 1.
    uint32_t Vertex(Vector3 p, Vector3 n, float u, float v) {
        data.vertices.insert(data.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, u, v});
        return static_cast<uint32_t>(data.vertices.size() / 8 - 1);
    }
    // Splits the four corners along a-c into two triangles. They must come in order around the
    // edge, or the triangles overlap.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        data.indices.insert(data.indices.end(), {a, b, c, a, c, d});
    }
};

void Cube(Builder& b) {
    const Vector3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    // Faces share no corners, since each needs its own normal and uv: 24 vertices in all.
    for (const Vector3& n : normals) {
        // Two axes across the face.
        Vector3 u = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        // u must not be parallel to n, or this product is zero and the face collapses; hence x for
        // the two faces along y, and y for the others.
        Vector3 v = Vector3::Cross(n, u);
        auto corner = [&](float su, float sv) {
            return n * 0.5f + u * (0.5f * su) + v * (0.5f * sv);
        };
        const uint32_t i0 = b.Vertex(corner(-1, -1), n, 0, 0);
        const uint32_t i1 = b.Vertex(corner(1, -1), n, 1, 0);
        const uint32_t i2 = b.Vertex(corner(1, 1), n, 1, 1);
        const uint32_t i3 = b.Vertex(corner(-1, 1), n, 0, 1);
        b.Quad(i0, i1, i2, i3);
    }
}

// A surface of revolution about y from a profile of (radius, y, normal-in-profile) rings.
struct Ring {
    float radius, y, nr, ny;
};
// Needs at least two rings, because the v coordinate divides by their count less one.
void Revolve(Builder& b, const std::vector<Ring>& rings, int segments) {
    const float pi = std::numbers::pi_v<float>;
    const uint32_t start = static_cast<uint32_t>(b.data.vertices.size() / 8);
    for (size_t r = 0; r < rings.size(); ++r) {
        // The last column repeats the first position with u = 1 instead of 0, so the texture does
        // not run backwards across the seam. 24 segments give 25 vertices a ring.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * pi * s / segments;
            const float c = std::cos(a), sn = std::sin(a);
            const Ring& g = rings[r];
            b.Vertex({g.radius * c, g.y, g.radius * sn}, Vector3{g.nr * c, g.ny, g.nr * sn},
                     float(s) / segments, float(r) / (rings.size() - 1));
        }
    }
    const uint32_t row = segments + 1;
    for (uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // The same column in the next ring lies row indices further on: with 24 segments and
            // start 0, the first quad is 0, 1, 26, 25.
            const uint32_t a = start + r * row + s;
            b.Quad(a, a + 1, a + 1 + row, a + row);
        }
}

// A fan around a centre vertex. It has a rim of its own because a cap's normal differs from that
// of the side at the same position.
void Disc(Builder& b, float y, float ny, int segments) {
    const float pi = std::numbers::pi_v<float>;
    const uint32_t centre = b.Vertex({0, y, 0}, {0, ny, 0}, 0.5f, 0.5f);
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * pi * s / segments;
        b.Vertex({0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0, ny, 0}, 0.5f + 0.5f * std::cos(a),
                 0.5f + 0.5f * std::sin(a));
    }
    for (int s = 0; s < segments; ++s)
        b.data.indices.insert(b.data.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

std::vector<Ring> Hemisphere(float centreY, float sign, int steps) {
    std::vector<Ring> rings;
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i <= steps; ++i) {
        // From the pole (sign up or down) to the equator, or back.
        const float t = sign > 0 ? float(steps - i) / steps : float(i) / steps;
        const float phi = t * pi / 2;  // 0 at the equator
        const float c = std::cos(phi), s = std::sin(phi);
        // The point on the unit circle is the normal and, halved, the offset from the centre: at
        // 45 degrees the radius is 0.354 and the normal (0.707, sign * 0.707).
        rings.push_back({0.5f * c, centreY + sign * 0.5f * s, c, sign * s});
    }
    return rings;
}
}  // namespace

MeshData BuildPrimitive(PrimitiveMesh mesh) {
    Builder b;
    constexpr int kSegments = 24;
    switch (mesh) {
        case PrimitiveMesh::None:
            // None gives empty vertex and index lists.
            break;
        case PrimitiveMesh::Cube:
            Cube(b);
            break;
        case PrimitiveMesh::Sphere: {
            std::vector<Ring> rings = Hemisphere(0, -1, 8);
            auto top = Hemisphere(0, 1, 8);
            rings.insert(rings.end(), top.begin() + 1, top.end());
            Revolve(b, rings, kSegments);
            break;
        }
        case PrimitiveMesh::Cylinder:
            Revolve(b, {{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}}, kSegments);
            Disc(b, 1, 1, kSegments);
            Disc(b, -1, -1, kSegments);
            break;
        case PrimitiveMesh::Capsule: {
            std::vector<Ring> rings = Hemisphere(-0.5f, -1, 6);
            auto top = Hemisphere(0.5f, 1, 6);
            rings.insert(rings.end(), top.begin(), top.end());
            Revolve(b, rings, kSegments);
            break;
        }
        case PrimitiveMesh::Plane: {
            const Vector3 n{0, 1, 0};
            // C++ does not fix the order in which these arguments are evaluated, so the vertices
            // may be stored in any order; the returned indices still put each corner in its place.
            b.Quad(b.Vertex({-5, 0, -5}, n, 0, 0), b.Vertex({5, 0, -5}, n, 1, 0),
                   b.Vertex({5, 0, 5}, n, 1, 1), b.Vertex({-5, 0, 5}, n, 0, 1));
            break;
        }
        case PrimitiveMesh::Quad: {
            const Vector3 n{0, 0, -1};
            b.Quad(b.Vertex({-0.5f, -0.5f, 0}, n, 0, 0), b.Vertex({0.5f, -0.5f, 0}, n, 1, 0),
                   b.Vertex({0.5f, 0.5f, 0}, n, 1, 1), b.Vertex({-0.5f, 0.5f, 0}, n, 0, 1));
            break;
        }
    }
    return b.data;
}

}  // namespace pw::backend
