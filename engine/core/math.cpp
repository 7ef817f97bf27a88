#include "engine/core/math.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// Angle in degrees wrapped into [0, 360).
float wrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    return result >= 360.f ? 0.f : result;
}

}  // namespace

Vector2 Vector2::normalized() const {
    float length = magnitude();
    return length > 1e-5f ? *this / length : zero;
}

float Vector2::distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector3 Vector3::normalized() const {
    float length = magnitude();
    return length > 1e-5f ? *this / length : zero;
}

float Vector3::distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Quaternion Quaternion::fromEuler(float xDegrees, float yDegrees, float zDegrees) {
    double hx = xDegrees * kDegToRad * 0.5;
    double hy = yDegrees * kDegToRad * 0.5;
    double hz = zDegrees * kDegToRad * 0.5;
    // Most rotations turn about one or two axes: an angle of zero needs no sine.
    const auto cosSin = [](double half, double& c, double& s) {
        if (half == 0) {
            c = 1;
            s = half;  // keeps the sign of a negative zero, as the sine does
        } else {
            c = std::cos(half);
            s = std::sin(half);
        }
    };
    double cx, sx, cy, sy, cz, sz;
    cosSin(hx, cx, sx);
    cosSin(hy, cy, sy);
    cosSin(hz, cz, sz);
    // qy * qx * qz, expanded.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    Vector3 unit = axis.normalized();
    if (unit == Vector3::zero) return identity;
    double half = degrees * kDegToRad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.f);
    return static_cast<float>(2.0 * std::acos(d) * kRadToDeg);
}

Vector3 Quaternion::toEuler() const {
    Quaternion q = normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Rotation matrix entries of Ry * Rx * Rz that the angles are read from.
    double m12 = 2.0 * (qy * qz - qw * qx);  // -sin(x)
    double sinX = std::clamp(-m12, -1.0, 1.0);
    double x = std::asin(sinX);
    double y, z;
    if (std::fabs(sinX) < 0.9999995) {
        double m02 = 2.0 * (qx * qz + qw * qy);
        double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        double m10 = 2.0 * (qx * qy + qw * qz);
        double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Gimbal lock: only y + z (or y - z) is defined; put it all in y.
        double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        double m20 = 2.0 * (qx * qz - qw * qy);
        y = std::atan2(-m20, m00);
        z = 0.0;
    }
    return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

Quaternion Quaternion::inverse() const {
    float n = dot(*this, *this);
    if (n <= 0.f) return identity;
    return {-x / n, -y / n, -z / n, w / n};
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(dot(*this, *this));
    if (length < 1e-6f) return identity;
    return {x / length, y / length, z / length, w / length};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w (u x v) + 2 u x (u x v), with u the vector part.
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::cross(u, v) * 2.f;
    return v + t * q.w + Vector3::cross(u, t);
}

}  // namespace engine
