#include "engine/render/gl_ground.h"

#include <gtest/gtest.h>

#include <random>

using namespace engine;
using namespace engine::gl;

namespace {

// A camera 8 units up and 10 back from the middle of the ground, looking down at it, on a 1280 x 720 picture.
struct View {
    Mat4 viewProjection;
    int width = 1280, height = 720;
    View() {
        const Vector3 eye{0, 8, -10}, ahead = (Vector3{0, 0, 0} - eye).normalized();
        const Vector3 right = Vector3::cross(Vector3{0, 1, 0}, ahead).normalized(), up = Vector3::cross(ahead, right);
        viewProjection = perspective(0.8f, 0.45f, 0.1f, 200.f) * lookMatrix(eye, right, up, ahead);
    }
    // Where a point lies in the picture, pixels from the bottom-left; false behind the camera.
    bool pixel(Vector3 p, float& x, float& y) const {
        float c[4];
        for (int r = 0; r < 4; ++r)
            c[r] = viewProjection.at(r, 0) * p.x + viewProjection.at(r, 1) * p.y + viewProjection.at(r, 2) * p.z + viewProjection.at(r, 3);
        if (c[3] <= 0.f) return false;
        x = (c[0] / c[3] * 0.5f + 0.5f) * static_cast<float>(width);
        y = (c[1] / c[3] * 0.5f + 0.5f) * static_cast<float>(height);
        return true;
    }
    static bool inside(const std::vector<PixelBox>& boxes, float x, float y) {
        for (const PixelBox& b : boxes)
            if (x >= static_cast<float>(b.x0) && x < static_cast<float>(b.x1) && y >= static_cast<float>(b.y0) && y < static_cast<float>(b.y1))
                return true;
        return false;
    }
};

const Vector3 kSun = Vector3{-0.35f, 0.85f, -0.4f}.normalized();

// The patches of `casters` in `view`, worked out in one scratch as the renderer keeps it from frame to frame.
std::vector<PixelBox> patchesOf(const std::vector<CasterBox>& casters, Vector3 sun, float blur, float lowest, const View& view) {
    static PatchScratch scratch;
    std::vector<PixelBox> out{{1, 1, 2, 2}};  // what the last frame left is replaced
    groundShadowPatches(casters, sun, blur, lowest, view.viewProjection, view.width, view.height, out, scratch);
    return out;
}

// Every point of a caster's shadow on the ground, however it is spread, lies in a patch: a shadow outside
// them would be cut off at a patch's edge. Where nothing casts, the ground is left out of the patches.
TEST(GroundShadowPatchesTest, EveryShadowOnTheGroundLiesInAPatch) {
    const View view;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-6.f, 6.f), size(0.1f, 1.5f), height(-0.5f, 2.f);
    for (const std::size_t count : {std::size_t{1}, std::size_t{12}, std::size_t{200}}) {
        SCOPED_TRACE(count);
        std::vector<CasterBox> casters;
        for (std::size_t i = 0; i < count; ++i) {
            const Vector3 lo{across(random), height(random), across(random)};
            casters.push_back({lo, lo + Vector3{size(random), size(random), size(random)}});
        }
        const float blur = 0.05f;
        const std::vector<PixelBox> patches = patchesOf(casters, kSun, blur, 0.f, view);
        ASSERT_FALSE(patches.empty());
        EXPECT_LE(patches.size(), 48u);
        for (const PixelBox& b : patches) {
            EXPECT_FALSE(b.empty());
            EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= view.width && b.y1 <= view.height);
        }
        // Points of each box (its corners and inside) dropped along the sun onto the ground, and the blur around them.
        std::uniform_real_distribution<float> unit(0.f, 1.f);
        int checked = 0;
        for (const CasterBox& c : casters)
            for (int k = 0; k < 64; ++k) {
                const Vector3 p{c.lo.x + (c.hi.x - c.lo.x) * (k < 8 ? static_cast<float>(k & 1) : unit(random)),
                                c.lo.y + (c.hi.y - c.lo.y) * (k < 8 ? static_cast<float>((k >> 1) & 1) : unit(random)),
                                c.lo.z + (c.hi.z - c.lo.z) * (k < 8 ? static_cast<float>((k >> 2) & 1) : unit(random))};
                if (p.y < 0.f) continue;
                const float run = p.y / kSun.y;
                const Vector3 shadow{p.x - kSun.x * run + blur * (unit(random) * 2.f - 1.f), 0.f,
                                     p.z - kSun.z * run + blur * (unit(random) * 2.f - 1.f)};
                float x = 0.f, y = 0.f;
                if (!view.pixel(shadow, x, y) || x < 0.f || y < 0.f || x >= static_cast<float>(view.width) || y >= static_cast<float>(view.height))
                    continue;
                ++checked;
                EXPECT_TRUE(View::inside(patches, x, y)) << "a shadow at " << shadow.x << ", " << shadow.z << " is outside every patch";
            }
        EXPECT_GT(checked, 0);
    }
    // One small caster: most of the ground is in no patch.
    const std::vector<PixelBox> one =
        patchesOf({{{-0.2f, 0.f, -0.2f}, {0.2f, 0.4f, 0.2f}}}, kSun, 0.05f, 0.f, view);
    long long area = 0;
    for (const PixelBox& b : one) area += b.area();
    EXPECT_LT(area, view.width * view.height / 10);
}

// The cases where no lookup is needed anywhere, and a shadow that reaches past the camera: cut off at its
// eye, it still covers the ground at the picture's bottom edge it falls on.
TEST(GroundShadowPatchesTest, NoCastersOrASunBelowTheHorizonNeedNoneAShadowPastTheCameraIsCutAtIt) {
    const View view;
    const CasterBox ball{{-0.5f, 0.f, -0.5f}, {0.5f, 1.f, 0.5f}};
    struct Case {
        const char* what;
        std::vector<CasterBox> casters;
        Vector3 sun;
        bool none;
    } cases[] = {
        {"nothing casts", {}, kSun, true},
        {"the sun below the horizon", {ball}, Vector3{0.3f, -0.5f, 0.2f}.normalized(), true},
        {"a caster under the ground", {{{-1, -3, -1}, {1, -1, 1}}}, kSun, true},
        {"a flat caster lower than the lookup's bias", {{{-5, 0, -5}, {5, 0.08f, 5}}}, kSun, true},
        {"a tall caster whose shadow reaches behind the camera", {{{-0.5f, 0, 2}, {0.5f, 60, 3}}},
         Vector3{0.f, 0.6f, 0.8f}.normalized(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PixelBox> patches = patchesOf(c.casters, c.sun, 0.05f, 0.1f, view);
        EXPECT_EQ(patches.empty(), c.none);
        if (c.none) continue;
        // The shadow runs from the caster to the bottom edge of the picture, across its middle column.
        for (int y = 0; y < view.height / 2; y += 5) EXPECT_TRUE(View::inside(patches, view.width / 2.f, static_cast<float>(y) + 0.5f)) << y;
    }
}

// A fence around a yard is one large mesh: counted as the columns its parts stand over, its shadow
// patches run along the fence and leave the middle of the yard out, while every part's shadow still lies
// in them.
TEST(GroundShadowPatchesTest, ALargeMeshCountsAsTheColumnsItsPartsStandOver) {
    const View view;
    Mesh fence;
    const auto rail = [&](Vector3 lo, Vector3 hi) {
        const auto base = static_cast<std::uint32_t>(fence.vertices.size());
        for (int i = 0; i < 8; ++i) {
            MeshVertex v;
            v.position = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
            fence.vertices.push_back(v);
        }
        for (const std::uint32_t i : {0u, 1u, 3u, 0u, 3u, 2u, 4u, 5u, 7u, 4u, 7u, 6u, 0u, 1u, 5u, 0u, 5u, 4u, 2u, 3u, 7u, 2u, 7u, 6u})
            fence.indices.push_back(base + i);
    };
    rail({-5, 0, -5}, {5, 1, -4.9f});
    rail({-5, 0, 4.9f}, {5, 1, 5});
    rail({-5, 0, -5}, {-4.9f, 1, 5});
    rail({4.9f, 0, -5}, {5, 1, 5});
    const std::vector<CasterBox> columns = meshColumns(fence, Mat4::identity());
    ASSERT_FALSE(columns.empty());
    for (const CasterBox& c : columns) {
        EXPECT_LE(c.hi.y, 1.f + 1e-4f);
        EXPECT_FALSE(c.lo.x > -4.f && c.hi.x < 4.f && c.lo.z > -4.f && c.hi.z < 4.f) << "a column inside the yard";
    }
    const std::vector<PixelBox> patches = patchesOf(columns, kSun, 0.05f, 0.f, view);
    float x = 0.f, y = 0.f;
    ASSERT_TRUE(view.pixel({1.f, 0.f, 1.f}, x, y));
    EXPECT_FALSE(View::inside(patches, x, y)) << "the middle of the yard lies in the sun";
    // The fence's own shadow, cast from the top of each rail's middle, lies in a patch.
    for (const Vector3 top : {Vector3{0, 1, -4.95f}, Vector3{0, 1, 4.95f}, Vector3{-4.95f, 1, 0}, Vector3{4.95f, 1, 0}}) {
        const Vector3 shadow{top.x - kSun.x / kSun.y, 0.f, top.z - kSun.z / kSun.y};
        ASSERT_TRUE(view.pixel(shadow, x, y));
        EXPECT_TRUE(View::inside(patches, x, y)) << top.x << ", " << top.z;
    }
}

}  // namespace
