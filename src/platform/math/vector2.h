/*
 * Provides a small value type whose arithmetic is constexpr and inline, while length, normalising,
 * interpolation and printing are defined out of line. The compound operators change the vector in
 * place and return it for chaining; the free operators build new values.
 */
#pragma once
// Two-component float vector (screen positions, finger deltas, flat riddles).
#include <cassert>
#include <iosfwd>

namespace pw {

// Has no constructors, so it stays an aggregate and the brace lists used throughout, such as {a.x,
// a.y}, initialise x and then y.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // 0 is x, 1 is y.
    constexpr float& operator[](int i) {
        // The assert is the sole range check: in a build with NDEBUG, any index other than 0
        // reaches y.
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }

    float magnitude() const;
    // Needs no square root, so it is the cheaper choice for comparing lengths, provided the limit
    // is squared as well.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit length, or zero when the vector is too short to have a direction.
    Vector2 normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // t clamped to [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);

    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // s is a copy, so v /= v.x divides both components by the old x: (2, 6) becomes (1, 3).
    // Nothing checks for a zero s.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    // Exact comparison.
    friend constexpr bool operator==(Vector2, Vector2) = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator*(float s, Vector2 a) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator/(Vector2 a, float s) {
    return {a.x / s, a.y / s};
}

std::ostream& operator<<(std::ostream& os, Vector2 v);

}  // namespace pw
