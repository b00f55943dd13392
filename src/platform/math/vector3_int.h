/*
 * Supplies exact integer triples with element access, addition, subtraction and negation, and a
 * one-way step to float vectors through ToVector3. Its stream output is defined alongside that of
 * Vector3.
 */
#pragma once
// Integer 3-vector: grid cells and axis selections (1 on, -1 reversed, else off).
#include <cassert>
#include <iosfwd>

#include "platform/math/vector3.h"

namespace pw {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }

    // 0 is x, 1 is y, 2 is z.
    constexpr int& operator[](int i) {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }
    constexpr int operator[](int i) const {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }

    friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
};

// Plain int arithmetic: overflow is undefined behaviour, so components must stay clear of the int
// limits.
constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3Int operator-(Vector3Int a) {
    return {-a.x, -a.y, -a.z};
}

// Floats hold whole numbers exactly up to 16777216; beyond that, neighbouring cells can merge, as
// 16777217 becomes 16777216.
constexpr Vector3 ToVector3(Vector3Int v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

std::ostream& operator<<(std::ostream& os, const Vector3Int& v);

}  // namespace pw
