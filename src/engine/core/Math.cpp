/*
 * Holds the colour, rounding, angle and rotation helpers, all without state. Hues and angles wrap
 * through Repeat, conversions to int end in TruncateToInt, and direction vectors pass through
 * Normalized, whose zero result callers can test for.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kShortestDirection = 0.00001f;

/// Without the snap, rounding noise just below zero would read back as 360.
float WrapAngle(float degrees) {
    const float wrapped = Repeat(degrees, 360);
    return wrapped > 359.9999f ? 0 : wrapped;
}

}  // namespace

Color Color::Hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // For hue 0, k is 5, 3 and 1 for red, green and blue: red keeps the full value, and the
        // other two lose the saturated share.
        const float k = Repeat(offset + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec3 Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    // A grey has no hue, and its range would be a division by zero below.
    if (range <= 0) return {0, 0, high};
    // Sectors count from red at 0, green at 2 and blue at 4. Red 1 with blue 0.5 gives -0.5, which
    // Repeat turns into a hue of about 0.917.
    const float sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {Repeat(sector / 6, 1), range / high, high};
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping one picks the shorter way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    // Clamped before the cast, because casting a double beyond int's range is undefined.
    return int(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) { return TruncateToInt(Round(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

// Repeat(-30, 360) takes away -1 lengths and gives 330. The clamp catches rounding, so the result
// can equal the length itself.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20. A half
    // turn stays 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vec3(0);
}

// Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine would not.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b))); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(Radians(yaw), kUp) * glm::angleAxis(Radians(pitch), kRight) *
           glm::angleAxis(Radians(roll), kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // Looking straight up or down, yaw and roll turn about the same line, so roll is set to 0 and
    // yaw is read from the right axis.
    const bool isVertical = level < 1e-6;
    const glm::dvec3 angles = glm::degrees(glm::dvec3(
        std::atan2(-forward.y, level), isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
        isVertical ? 0 : std::atan2(right.y, up.y)));
    // An angle that was set in round degrees reads back as it was set, so that ties still round to even.
    const Vec3 tidy(glm::round(angles * 1e4) / 1e4);
    return {WrapAngle(tidy.x), WrapAngle(tidy.y), WrapAngle(tidy.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return Quat(1, 0, 0, 0);
    Vec3 right = Normalized(glm::cross(up, forward));
    // When up is parallel to forward the cross product vanishes, so another axis that can't be
    // parallel stands in.
    if (right == Vec3(0)) right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? kForward : kUp, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns makes a point get scaled first, then rotated, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
