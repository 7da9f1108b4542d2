// Points, rectangles and affine transforms in the plane. Y points up and angles are in degrees.
#pragma once

#include <cmath>

namespace tavorin {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    /// Multiplies axis by axis.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

constexpr float kRadiansPerDegree = 3.14159265358979F / 180;

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float length(Vec2 vector) {
    return std::sqrt(dot(vector, vector));
}

// The normal must have length 1, or the result changes speed as well as heading. The vector (3,
// -4) on the normal (0, 1) has the dot product -4 and becomes (3, 4).
constexpr Vec2 reflect(Vec2 vector, Vec2 normal) {
    return vector - normal * (2 * dot(vector, normal));
}

/// The unit vector at an angle: 0 is right, 90 is up.
inline Vec2 direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// From -180 to 180.
inline float angleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x) / kRadiansPerDegree;
}

// The amount is not clamped, so an overshooting curve carries the value past its end: mix(10, 20,
// 1.1) is 21.
template <class T>
constexpr T mix(T from, T to, float amount) {
    return from + (to - from) * amount;
}

// Expects min to be no greater than max on both axes; otherwise contains rejects every point.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    // Points on the edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

// The axes are where (1, 0) and (0, 1) end up, and origin is where (0, 0) does. The defaults leave
// points unchanged.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Leaves origin out, so a direction or an extent is turned and scaled but not shifted.
    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + applyToVector(point); }

    /// Not a number when the transform has collapsed, so that no rectangle contains the result.
    constexpr Vec2 applyInverse(Vec2 point) const {
        // Solves the two axis equations by determinants. With axes (2, 0) and (0, 4) and origin
        // (10, 10), the point (14, 18) has the offset (4, 8) and the determinant 8, which gives
        // (2, 2).
        const Vec2 offset = point - origin;
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0)
            return {NAN, NAN};
        return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} /
               determinant;
    }

    // The product applies inner first and then this transform, so the order of the factors
    // matters.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
};

} // namespace tavorin
