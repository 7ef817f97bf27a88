#pragma once
// Small value types shared by the engine and the game: 2D and 3D vectors,
// rotations and colours. Left-handed axes: x right, y up, z forward.
#include <cmath>

namespace engine {

/// A 2D vector (x, y).
struct Vector2 {
    float x = 0.f;  ///< horizontal component
    float y = 0.f;  ///< vertical component

    /// (0, 0).
    static const Vector2 zero;
    /// (1, 1).
    static const Vector2 one;
    /// (0, 1).
    static const Vector2 up;
    /// (0, -1).
    static const Vector2 down;
    /// (-1, 0).
    static const Vector2 left;
    /// (1, 0).
    static const Vector2 right;

    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Length.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// The vector scaled to length 1; zero when the length is below 1e-5.
    Vector2 normalized() const;

    /// Dot product.
    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Component-wise product.
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// a + (b - a) * t, with t clamped to [0, 1].
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t);
    /// Length of a - b.
    static float distance(Vector2 a, Vector2 b);
};

/// Sum.
constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
/// Difference.
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
/// Negation.
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
/// Scaled by s.
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
/// Scaled by s.
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
/// Divided by s.
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
/// Adds b in place.
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
/// Subtracts b in place.
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
/// Scales in place.
constexpr Vector2& operator*=(Vector2& a, float s) { return a = a * s; }
/// Exact component-wise equality.
constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

inline constexpr Vector2 Vector2::zero{0.f, 0.f};
inline constexpr Vector2 Vector2::one{1.f, 1.f};
inline constexpr Vector2 Vector2::up{0.f, 1.f};
inline constexpr Vector2 Vector2::down{0.f, -1.f};
inline constexpr Vector2 Vector2::left{-1.f, 0.f};
inline constexpr Vector2 Vector2::right{1.f, 0.f};

constexpr Vector2 Vector2::lerp(Vector2 a, Vector2 b, float t) {
    t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    return a + (b - a) * t;
}

/// A 3D vector (x, y, z).
struct Vector3 {
    float x = 0.f;  ///< right component
    float y = 0.f;  ///< up component
    float z = 0.f;  ///< forward component

    /// (0, 0, 0).
    static const Vector3 zero;
    /// (1, 1, 1).
    static const Vector3 one;
    /// (0, 1, 0).
    static const Vector3 up;
    /// (0, -1, 0).
    static const Vector3 down;
    /// (-1, 0, 0).
    static const Vector3 left;
    /// (1, 0, 0).
    static const Vector3 right;
    /// (0, 0, 1).
    static const Vector3 forward;
    /// (0, 0, -1).
    static const Vector3 back;

    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Length.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// The vector scaled to length 1; zero when the length is below 1e-5.
    Vector3 normalized() const;

    /// Dot product.
    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product; cross(right, up) is forward.
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Component-wise product.
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// a + (b - a) * t, with t clamped to [0, 1].
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t);
    /// Length of a - b.
    static float distance(Vector3 a, Vector3 b);
};

/// Sum.
constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
/// Difference.
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
/// Negation.
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
/// Scaled by s.
constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
/// Scaled by s.
constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
/// Divided by s.
constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
/// Adds b in place.
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
/// Subtracts b in place.
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
/// Scales in place.
constexpr Vector3& operator*=(Vector3& a, float s) { return a = a * s; }
/// Exact component-wise equality.
constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

inline constexpr Vector3 Vector3::zero{0.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::one{1.f, 1.f, 1.f};
inline constexpr Vector3 Vector3::up{0.f, 1.f, 0.f};
inline constexpr Vector3 Vector3::down{0.f, -1.f, 0.f};
inline constexpr Vector3 Vector3::left{-1.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::right{1.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::forward{0.f, 0.f, 1.f};
inline constexpr Vector3 Vector3::back{0.f, 0.f, -1.f};

constexpr Vector3 Vector3::lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    return a + (b - a) * t;
}

/// A rotation as a unit quaternion (x, y, z, w). The default value is the identity.
struct Quaternion {
    float x = 0.f;  ///< vector part, x
    float y = 0.f;  ///< vector part, y
    float z = 0.f;  ///< vector part, z
    float w = 1.f;  ///< scalar part

    /// No rotation.
    static const Quaternion identity;

    /// Rotation by Euler angles in degrees: about z first, then x, then y
    /// (each about the fixed world axes).
    static Quaternion fromEuler(float xDegrees, float yDegrees, float zDegrees);
    /// Rotation by Euler angles in degrees held in a vector (see above).
    static Quaternion fromEuler(Vector3 degrees) { return fromEuler(degrees.x, degrees.y, degrees.z); }
    /// Rotation of `degrees` about `axis` (need not be normalised; a zero axis gives identity).
    static Quaternion angleAxis(float degrees, Vector3 axis);
    /// Dot product of the four components.
    static constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle in degrees between two rotations.
    static float angle(Quaternion a, Quaternion b);

    /// Euler angles in degrees, each in [0, 360), such that fromEuler gives
    /// this rotation back; near x = ±90 the z angle is 0.
    Vector3 toEuler() const;
    /// The opposite rotation.
    Quaternion inverse() const;
    /// The quaternion scaled to length 1; identity when it is (nearly) zero.
    Quaternion normalized() const;
};

/// Composition: rotates by b, then by a.
Quaternion operator*(Quaternion a, Quaternion b);
/// Rotates a vector.
Vector3 operator*(Quaternion q, Vector3 v);
/// Exact component-wise equality (q and -q are the same rotation but compare unequal).
constexpr bool operator==(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

inline constexpr Quaternion Quaternion::identity{0.f, 0.f, 0.f, 1.f};

/// A colour: red, green, blue, alpha, each normally in [0, 1]. The default value is (0, 0, 0, 0).
struct Color {
    float r = 0.f;  ///< red
    float g = 0.f;  ///< green
    float b = 0.f;  ///< blue
    float a = 0.f;  ///< alpha (0 transparent, 1 opaque)

    /// (0, 0, 0, 0).
    constexpr Color() = default;
    /// The given channels; alpha defaults to opaque.
    constexpr Color(float red, float green, float blue, float alpha = 1.f) : r(red), g(green), b(blue), a(alpha) {}

    /// (1, 1, 1, 1).
    static const Color white;
    /// (0, 0, 0, 1).
    static const Color black;
    /// (0, 0, 0, 0).
    static const Color clear;
    /// (1, 0, 0, 1).
    static const Color red;
    /// (0, 1, 0, 1).
    static const Color green;
    /// (0, 0, 1, 1).
    static const Color blue;
    /// (0.5, 0.5, 0.5, 1).
    static const Color gray;

    /// a + (b - a) * t per channel, with t clamped to [0, 1].
    static constexpr Color lerp(Color from, Color to, float t);
};

/// Channel-wise sum.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
/// Channel-wise difference.
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
/// Channel-wise product (tinting).
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
/// Every channel scaled by s.
constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
/// Every channel scaled by s.
constexpr Color operator*(float s, Color x) { return x * s; }
/// Every channel divided by s.
constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
/// Exact channel-wise equality.
constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

inline constexpr Color Color::white{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::black{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::clear{0.f, 0.f, 0.f, 0.f};
inline constexpr Color Color::red{1.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::green{0.f, 1.f, 0.f, 1.f};
inline constexpr Color Color::blue{0.f, 0.f, 1.f, 1.f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.f};

constexpr Color Color::lerp(Color from, Color to, float t) {
    t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    return from + (to - from) * t;
}

}  // namespace engine
