/*
 * Checks the spring that eases a value, vector or angle toward a target, and the rotation that
 * looks along a direction. The spring keeps its state in a velocity that the caller owns and
 * passes to each step, so the tests loop over frames with one velocity variable. Results are
 * compared with the exact spring formula, across frame rates, and against bounds that must hold in
 * each frame.
 */
#include "engine/core/smooth_damp.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Runs the float spring for `seconds` at `fps`; returns the final value.
float follow(float from, float to, float smoothTime, int fps, float seconds, bool* passed = nullptr) {
    float value = from, velocity = 0;
    const float dt = 1.f / static_cast<float>(fps);
    // Adding 0.5 rounds to the nearest frame count: 0.4 s at 144 fps is 57.6 frames and runs 58.
    for (int i = 0; i < static_cast<int>(seconds * fps + 0.5f); ++i) {
        value = smoothDamp(value, to, velocity, smoothTime, dt);
        // The product turns negative once the value lies beyond the target: going from 0 to 10, a
        // value of 10.1 gives -0.1 * 10. Standing exactly on the target does not count.
        if (passed && (to - value) * (to - from) < 0) *passed = true;
    }
    return value;
}

TEST(SmoothDamp, ApproachesLikeACriticallyDampedSpringWithoutPassing) {
    // Remaining share of the distance after t: (1 + 2t/T) e^(-2t/T).
    for (float smoothTime : {0.1f, 0.5f, 2.f}) {
        for (float t : {1.f, 2.f, 4.f}) {
            bool passed = false;
            const float v = follow(0, 10, smoothTime, 240, t * smoothTime, &passed);
            // t is counted in smooth times, so 2t/T becomes 2t. For t = 1 this is 10 * (1 -
            // 3e^-2), about 5.94.
            const float expected = 10.f * (1.f - (1.f + 2.f * t) * std::exp(-2.f * t));
            EXPECT_NEAR(v, expected, 0.15f) << "smoothTime " << smoothTime << " after " << t << " T";
            EXPECT_FALSE(passed);
        }
    }
}

TEST(SmoothDamp, FrameRateBarelyChangesThePath) {
    EXPECT_NEAR(follow(5, -3, 0.3f, 30, 0.4f), follow(5, -3, 0.3f, 144, 0.4f), 0.1f);
}

TEST(SmoothDamp, ZeroFrameTimeKeepsValueAndVelocity) {
    float velocity = 2.5f;
    // A frame of no length must change nothing, so the checks are exact. Dividing by the frame
    // time would give NaN here.
    EXPECT_EQ(smoothDamp(1.f, 9.f, velocity, 0.1f, 0.f), 1.f);
    EXPECT_EQ(velocity, 2.5f);
    Vector3 v{1, 2, 3};
    EXPECT_EQ(smoothDamp(Vector3{1, 1, 1}, Vector3{5, 5, 5}, v, 0.1f, 0.f), (Vector3{1, 1, 1}));
    EXPECT_EQ(v, (Vector3{1, 2, 3}));
}

TEST(SmoothDamp, VectorMovesAlongTheLineAndStopsAtTheTarget) {
    const Vector3 from{1, 2, 3}, to{4, -2, 3};
    Vector3 p = from, velocity;
    for (int i = 0; i < 600; ++i) {
        p = smoothDamp(p, to, velocity, 0.2f, 1.f / 60.f);
        const Vector3 along = (p - from);
        // Stays on the segment from `from` to `to`.
        EXPECT_NEAR(Vector3::cross(along, to - from).magnitude(), 0.f, 1e-3f);
        // This product is 25, the squared distance, at the start and 0 at the target; a negative
        // value would mean the point has passed it.
        EXPECT_LE(Vector3::dot(p - to, from - to), (from - to).sqrMagnitude() + 1e-3f);
        EXPECT_GE(Vector3::dot(p - to, from - to), -1e-4f);
    }
    EXPECT_LT(Vector3::distance(p, to), 1e-4f);
}

TEST(SmoothDamp, DeltaAngleIsTheShortWay) {
    struct Case {
        // Differences lie above -180 and up to +180. From 10 to 350 is 340, less a full turn -20;
        // half a turn counts as +180, and 181 becomes -179.
        float from, to, expected;
    } cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 540, 180}, {-90, 90, 180},
                 {720, 30, 30},  {0, -30, -30}, {45, 45, 0},   {0, 181, -179}};
    for (const auto& c : cases) EXPECT_NEAR(deltaAngle(c.from, c.to), c.expected, 1e-4f) << c.from << " -> " << c.to;
}

TEST(SmoothDamp, AngleTurnsThroughZeroInsteadOfBackRound) {
    float angle = 350, velocity = 0;
    for (int i = 0; i < 120; ++i) {
        angle = smoothDampAngle(angle, 10, velocity, 0.1f, 1.f / 60.f);
        EXPECT_GE(angle, 350.f - 1e-3f);
    }
    // The angle is not wrapped: it climbs from 350 to 370, which is the same direction as 10.
    EXPECT_NEAR(angle, 370.f, 0.01f);
}

TEST(LookRotation, ForwardPointsAlongTheDirectionWithALevelRight) {
    // The directions have different lengths, so they are normalized before comparing. Straight
    // down is included because many horizontal right vectors fit it, and the result must still be
    // level.
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -3}, {-1, -1, 2}, {0.3f, 0.9f, -0.2f}, {0, -1, 0}};
    for (Vector3 d : directions) {
        const Quaternion q = lookRotation(d);
        const Vector3 f = q * Vector3::forward, u = d.normalized();
        EXPECT_NEAR(f.x, u.x, 1e-5f);
        EXPECT_NEAR(f.y, u.y, 1e-5f);
        EXPECT_NEAR(f.z, u.z, 1e-5f);
        EXPECT_NEAR((q * Vector3::right).y, 0.f, 1e-5f) << "no roll";
    }
    // A zero vector has no direction, and the result is no rotation.
    EXPECT_EQ(lookRotation(Vector3::zero), Quaternion::identity);
}

}  // namespace
