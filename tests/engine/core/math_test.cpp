/*
 * Checks the vector, colour and quaternion types on inputs small enough to work out by hand. The
 * expected values also fix the conventions other code relies on: angles in degrees, the direction
 * of positive turns, and rotation about z, then x, then y. Rotated vectors are compared within a
 * tolerance, since sines and cosines round; simple arithmetic is compared exactly.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Compares each component within 1e-5; the text tells which case failed.
void expectNear(Vector3 expected, Vector3 actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-5f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-5f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-5f) << what;
}

TEST(MathVectorTest, OperatorsAndProducts) {
    Vector3 a{1.f, 2.f, 3.f};
    Vector3 b{4.f, -5.f, 6.f};
    EXPECT_EQ((Vector3{5.f, -3.f, 9.f}), a + b);
    EXPECT_EQ((Vector3{-3.f, 7.f, -3.f}), a - b);
    EXPECT_EQ((Vector3{2.f, 4.f, 6.f}), a * 2.f);
    EXPECT_EQ((Vector3{2.f, 4.f, 6.f}), 2.f * a);
    // 1*4 + 2*(-5) + 3*6 = 4 - 10 + 18 = 12.
    EXPECT_FLOAT_EQ(12.f, Vector3::dot(a, b));
    EXPECT_EQ(Vector3::forward, Vector3::cross(Vector3::right, Vector3::up));
    EXPECT_EQ(Vector3::right, Vector3::cross(Vector3::up, Vector3::forward));
    EXPECT_FLOAT_EQ(5.f, (Vector2{3.f, 4.f}).magnitude());
    // The points differ by (0, 3, 4), which has length 5.
    EXPECT_FLOAT_EQ(5.f, Vector3::distance({1.f, 1.f, 1.f}, {1.f, 4.f, 5.f}));
}

TEST(MathVectorTest, NormalizedAndLerp) {
    expectNear({0.6f, 0.f, 0.8f}, Vector3{3.f, 0.f, 4.f}.normalized(), "3,0,4");
    // A zero vector has no direction and gives zero, not a division by zero. The next line shows
    // that a length of 1e-7 is treated the same way.
    EXPECT_EQ(Vector3::zero, Vector3::zero.normalized());
    EXPECT_EQ(Vector2::zero, (Vector2{1e-7f, 0.f}).normalized());
    // t is clamped to [0, 1].
    EXPECT_EQ((Vector3{5.f, 0.f, 0.f}), Vector3::lerp(Vector3::zero, {10.f, 0.f, 0.f}, 0.5f));
    EXPECT_EQ((Vector3{10.f, 0.f, 0.f}), Vector3::lerp(Vector3::zero, {10.f, 0.f, 0.f}, 3.f));
    EXPECT_EQ(Vector2::zero, Vector2::lerp(Vector2::zero, Vector2::one, -1.f));
    EXPECT_EQ((Color{0.5f, 0.5f, 0.5f, 1.f}), Color::lerp(Color::black, Color::white, 0.5f));
}

TEST(MathColorTest, DefaultsAndOperators) {
    EXPECT_EQ(Color::clear, Color{});
    // With three components given, alpha is 1.
    EXPECT_EQ(1.f, (Color{0.2f, 0.3f, 0.4f}).a);
    EXPECT_EQ((Color{0.5f, 0.f, 0.f, 0.5f}), Color::red * 0.5f);
    // Sums are not clamped: the two alphas of 1 add up to 2.
    EXPECT_EQ((Color{1.f, 0.f, 1.f, 2.f}), Color::red + Color::blue);
    EXPECT_EQ(Color::red, Color::white * Color::red);
}

struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(MathQuaternionTest, FromEulerRotatesZThenXThenY) {
    const EulerCase cases[] = {
        {{0.f, 90.f, 0.f}, Vector3::forward, Vector3::right},
        {{90.f, 0.f, 0.f}, Vector3::forward, Vector3::down},
        {{0.f, 0.f, 90.f}, Vector3::up, Vector3::left},
        {{0.f, 0.f, 90.f}, Vector3::right, Vector3::up},
        {{0.f, 180.f, 0.f}, Vector3::forward, Vector3::back},
        // Order matters: x before y turns right into back (y first would give up).
        {{90.f, 90.f, 0.f}, Vector3::right, Vector3::back},
        // z before x keeps up on the left (x first would give forward).
        {{90.f, 0.f, 90.f}, Vector3::up, Vector3::left},
        {{0.f, -90.f, 0.f}, Vector3::forward, Vector3::left},
    };
    for (const EulerCase& c : cases) {
        Vector3 rotated = Quaternion::fromEuler(c.euler) * c.input;
        expectNear(c.expected, rotated, "euler " + std::to_string(c.euler.x) + "," + std::to_string(c.euler.y) +
                                            "," + std::to_string(c.euler.z));
    }
}

TEST(MathQuaternionTest, EulerRoundTrip) {
    const Vector3 angles[] = {
        {10.f, 20.f, 30.f}, {350.f, 5.f, 200.f}, {45.f, 300.f, 0.f}, {0.f, 0.f, 0.f}, {80.f, 170.f, 260.f},
    };
    // The same angles come back only while x lies within 90 degrees of level, as in each of these
    // (350 is -10). Beyond that, another triple describes the same rotation.
    for (Vector3 e : angles) {
        Vector3 back = Quaternion::fromEuler(e).toEuler();
        EXPECT_NEAR(e.x, back.x, 1e-3f);
        EXPECT_NEAR(e.y, back.y, 1e-3f);
        EXPECT_NEAR(e.z, back.z, 1e-3f);
    }
    // Negative angles come back wrapped into [0, 360).
    Vector3 wrapped = Quaternion::fromEuler(-30.f, -60.f, -90.f).toEuler();
    expectNear({330.f, 300.f, 270.f}, wrapped, "wrapped");
}

// With x at 90 or 270, y and z turn about the same line, so only their combination can be
// recovered. toEuler puts it all into y and leaves z at 0: {90, 30, 40} is the same rotation as x
// 90 with y at 30 - 40 = -10.
TEST(MathQuaternionTest, GimbalLockStillGivesTheSameRotation) {
    for (Vector3 e : {Vector3{90.f, 30.f, 40.f}, Vector3{270.f, 10.f, 100.f}}) {
        Quaternion q = Quaternion::fromEuler(e);
        Vector3 back = q.toEuler();
        EXPECT_FLOAT_EQ(0.f, back.z);
        Quaternion again = Quaternion::fromEuler(back);
        // The angles differ from the input, and q and -q are the same rotation, so the effect on
        // three axes is compared instead.
        for (Vector3 v : {Vector3::forward, Vector3::up, Vector3::right}) expectNear(q * v, again * v, "gimbal");
    }
}

TEST(MathQuaternionTest, CompositionInverseAndAxis) {
    Quaternion yaw = Quaternion::fromEuler(0.f, 90.f, 0.f);
    Quaternion pitch = Quaternion::fromEuler(90.f, 0.f, 0.f);
    // yaw * pitch applies pitch first.
    expectNear(yaw * (pitch * Vector3::right), (yaw * pitch) * Vector3::right, "compose");
    // Pitch leaves right where it is, then yaw takes it to back.
    expectNear(Vector3::back, (yaw * pitch) * Vector3::right, "compose value");
    expectNear(Vector3::forward, (yaw.inverse() * yaw) * Vector3::forward, "inverse");
    // The axis has length 2, so angleAxis must not depend on being given a unit vector.
    expectNear(Vector3::right, Quaternion::angleAxis(90.f, {0.f, 2.f, 0.f}) * Vector3::forward, "axis");
    EXPECT_NEAR(90.f, Quaternion::angle(Quaternion::identity, yaw), 1e-3f);
    EXPECT_EQ(Quaternion::identity, Quaternion{});
    expectNear(Vector3{1.f, 2.f, 3.f}, Quaternion::identity * Vector3{1.f, 2.f, 3.f}, "identity");
}

}  // namespace
