#pragma once
// Where the sun's shadow can darken the ground plane (y = 0) in a picture, so that
// the ground looks up its shadow map only there.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl_math.h"
#include "engine/render/mesh.h"

namespace engine::gl {

/// A box in the world that may cast a shadow.
struct CasterBox {
    Vector3 lo, hi;
};

/// Pixels of a picture, x0 <= x < x1 and y0 <= y < y1 from the bottom-left (as glScissor takes them).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
};

/// A mesh at `model` as the boxes around its parts over a grid of about `cells` x `cells` columns of the
/// ground (each column's box holds every triangle that reaches into it, as high and low as they reach), so
/// that a large mesh with gaps, a fence around a yard say, casts no patch over the yard it surrounds.
std::vector<CasterBox> meshColumns(const Mesh& mesh, const Mat4& model, int cells = 24);

/// The side of the cells of the picture the rectangles below are made of, in pixels.
constexpr int kGroundCell = 32;

/// The rectangles of a `width` x `height` picture seen through `viewProjection` outside which no shadow of
/// `casters` falls on the ground: each box whose top lies higher than `lowest` (the lookup's bias lets the
/// ground be lit under what lies lower), its shadow cast away from `towardsSun` (pointing up) onto y = 0,
/// widened by `blur` world units for the filtered lookup, and the picture's rectangle around it, made of
/// the cells of kGroundCell pixels those reach (those of a row that touch as one rectangle, joined to the
/// one below it when it spans the same cells), the cells twice as large while there would be more than `most`.
/// A shadow reaching behind the camera counts up to the camera's eye plane. None when nothing casts. The
/// rectangles go to `out`; `scratch` holds what they are worked out in, so that a frame takes no memory.
struct PatchScratch {
    std::vector<PixelBox> boxes;       ///< each caster's rectangle in the picture
    std::vector<std::uint8_t> cells;   ///< the grid of cells some rectangle reaches
};
void groundShadowPatches(const std::vector<CasterBox>& casters, Vector3 towardsSun, float blur, float lowest,
                         const Mat4& viewProjection, int width, int height, std::vector<PixelBox>& out,
                         PatchScratch& scratch, std::size_t most = 48);

}  // namespace engine::gl
