/*
 * Angle, direction and rotation helpers on top of glm, working in degrees. Inputs without a usable
 * direction get a defined result, mostly the identity or zero, because Normalized turns very short
 * vectors into zero and the callers test for that.
 */
#include "engine/core/Math.h"

namespace velmora {
namespace {

float WrapDegrees(float degrees) {
    // Rounding leaves a hair below zero where zero was meant, which must not read back as a full turn.
    constexpr float hair = 1e-4f;
    // One turn is enough for the angles from atan2, which start at -180: -90 becomes 270, while
    // -0.00005 ends as 0.
    if (degrees < -hair)
        degrees += 360.f;
    return degrees > 0.f && degrees < 360.f ? degrees : 0.f;
}

} // namespace

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference of 340 becomes -20; from 350 to 10, -340 wraps to 20.
    const float turn = Repeat(to - from, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The second test prevents a division by zero when `maxDistance` is negative, which moves away
    // from `to`.
    return distance <= maxDistance || distance == 0.f ? to : from + (to - from) * (maxDistance / distance);
}

float Angle(Vec3 from, Vec3 to) {
    // Unlike acos, atan2 stays precise near 0 and 180 degrees. Adding zero turns a dot product of
    // -0 into +0, without which a zero vector could give 180.
    return Degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.f));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // A cross product with no part along the axis counts as positive, so opposite directions give
    // 180, not -180.
    return glm::dot(axis, glm::cross(from, to)) < 0.f ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, axisY) * AngleAxis(degrees.x, axisX) * AngleAxis(degrees.z, axisZ);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Positive pitch looks down: Euler(90, 0, 0) turns +Z to -Y, so forward.y is -1 and the pitch
    // reads 90.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn: it all goes to the yaw.
    const bool upright = level < 1e-4f;
    const float yaw = upright ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z);
    const float roll = upright ? 0.f : std::atan2(axes[0].y, axes[1].y);
    return {WrapDegrees(Degrees(pitch)), WrapDegrees(Degrees(yaw)), WrapDegrees(Degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(glm::cross(Normalized(up), forward));
    // No right-hand axis exists if `forward` is zero or parallel to `up`, so `up` is ignored.
    if (right == Vec3())
        return FromToRotation(axisZ, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    return from == Vec3() || to == Vec3() ? Quat() : Quat(from, to);
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation. A negative dot product means `to` is on
    // the far side, so its sign is flipped.
    return glm::normalize(from * (1.f - t) + to * (glm::dot(from, to) < 0.f ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.f), Vec4(axes[1] * scale.y, 0.f), Vec4(axes[2] * scale.z, 0.f),
            Vec4(position, 1.f)};
}

} // namespace velmora
