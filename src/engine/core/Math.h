#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Space is left-handed with +Y up, and positive yaw turns +Z toward +X. Angles are in degrees.
namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr Vec3 axisX{1.f, 0.f, 0.f}; ///< Right.
inline constexpr Vec3 axisY{0.f, 1.f, 0.f}; ///< Up.
inline constexpr Vec3 axisZ{0.f, 0.f, 1.f}; ///< Forward.

struct Ray {
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction = axisZ;
};

/// An upright rectangle between two corners.
struct Box2 {
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Box2&) const = default;

    Vec2 min;
    Vec2 max;
};

/// An axis-aligned box between two corners.
struct Box3 {
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return Size() * 0.5f; }
    bool operator==(const Box3&) const = default;

    Vec3 min;
    Vec3 max;
};

/// A rectangle of whole pixels: a corner and a size.
struct Box2i {
    int Right() const { return x + width; }
    int Top() const { return y + height; }
    bool operator==(const Box2i&) const = default;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

constexpr float Radians(float degrees) {
    return degrees * (pi / 180.f);
}
constexpr float Degrees(float radians) {
    return radians * (180.f / pi);
}

/// Unlike std::clamp, accepts bounds that cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// Wraps into [0, length], also from below zero.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

/// Zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector{};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);
/// Rolls about Z, then pitches about X, then yaws about Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// Each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
/// Turns +Z to `forward`, with +Y as near `up` as it can be. The identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = axisY);
Quat FromToRotation(Vec3 from, Vec3 to);
/// The normalised linear blend, the short way round.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// Scales, then rotates, then moves.
Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1.f));
}
inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0.f));
}

} // namespace velmora
