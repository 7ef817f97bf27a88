#pragma once
// Matrices and colour conversions of the OpenGL renderer: 4x4 matrices stored
// column by column as OpenGL reads them, the view and projection matrices of
// a camera, and sRGB to linear light and back.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace engine::gl {

/// A 4x4 matrix, column-major.
struct Mat4 {
    /// The 16 values, column after column.
    std::array<float, 16> m{};
    /// The value at `row`, `col`.
    float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    /// The value at `row`, `col`.
    float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }
    /// The identity.
    static Mat4 identity() {
        Mat4 r;
        for (int i = 0; i < 4; ++i) r.at(i, i) = 1.f;
        return r;
    }
    /// The product a * b (b applied first).
    friend Mat4 operator*(const Mat4& a, const Mat4& b) {
        Mat4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0.f;
                for (int k = 0; k < 4; ++k) s += a.at(i, k) * b.at(k, j);
                r.at(i, j) = s;
            }
        return r;
    }
};

/// World to a view whose axes are `right`, `up` and `ahead` (left-handed: x right, y up, z ahead), seen from `eye`.
inline Mat4 lookMatrix(Vector3 eye, Vector3 right, Vector3 up, Vector3 ahead) {
    Mat4 v = Mat4::identity();
    const Vector3 rows[3] = {right, up, ahead};
    for (int r = 0; r < 3; ++r) {
        v.at(r, 0) = rows[r].x;
        v.at(r, 1) = rows[r].y;
        v.at(r, 2) = rows[r].z;
        v.at(r, 3) = -Vector3::dot(rows[r], eye);
    }
    return v;
}

/// A perspective projection whose near plane spans +-`halfWidth`, +-`halfHeight` at distance 1.
inline Mat4 perspective(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
    Mat4 p;
    p.at(0, 0) = 1.f / halfWidth;
    p.at(1, 1) = 1.f / halfHeight;
    p.at(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    p.at(2, 3) = -2.f * farPlane * nearPlane / (farPlane - nearPlane);
    p.at(3, 2) = 1.f;
    return p;
}

/// An orthographic projection of a box +-`halfWidth` by +-`halfHeight` between the two planes.
inline Mat4 orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
    Mat4 p = Mat4::identity();
    p.at(0, 0) = 1.f / halfWidth;
    p.at(1, 1) = 1.f / halfHeight;
    p.at(2, 2) = 2.f / (farPlane - nearPlane);
    p.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return p;
}

/// A linear-light value (clamped to 0..1) as sRGB.
inline float toSrgb(float v) {
    v = std::clamp(v, 0.f, 1.f);
    return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1.f / 2.4f) - 0.055f;
}

/// An sRGB colour (clamped to 0..1) in linear light; alpha is kept.
inline Color toLinear(Color c) {
    const auto ch = [](float v) {
        v = std::clamp(v, 0.f, 1.f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return {ch(c.r), ch(c.g), ch(c.b), std::clamp(c.a, 0.f, 1.f)};
}

}  // namespace engine::gl
