#include "engine/render/gl_ground.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::gl {

namespace {

// The cells of `side` pixels of a `width` x `height` picture that some box reaches, as rectangles in `out`
// (`cells` is the grid's scratch).
void coveredCells(const std::vector<PixelBox>& boxes, int side, int width, int height, std::vector<std::uint8_t>& cells,
                  std::vector<PixelBox>& out) {
    // The cells of a grid over the picture that some rectangle reaches, as runs along each row of
    // cells, a run joined to the one below it when it spans the same cells.
    const int columns = (width + side - 1) / side, rows = (height + side - 1) / side;
    cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    for (const PixelBox& b : boxes)
        for (int y = b.y0 / side; y <= (b.y1 - 1) / side; ++y)
            for (int x = b.x0 / side; x <= (b.x1 - 1) / side; ++x)
                cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x)] = 1;
    out.clear();
    std::size_t open = 0;  // the rectangles from here on end at the row below
    for (int y = 0; y < rows; ++y) {
        const std::size_t before = out.size();
        const int py0 = y * side, py1 = std::min(height, py0 + side);
        for (int x = 0; x < columns;) {
            if (!cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < columns && cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(end)]) ++end;
            const int px0 = x * side, px1 = std::min(width, end * side);
            auto below = std::find_if(out.begin() + static_cast<std::ptrdiff_t>(open), out.begin() + static_cast<std::ptrdiff_t>(before),
                                      [&](const PixelBox& b) { return b.x0 == px0 && b.x1 == px1 && b.y1 == py0; });
            if (below != out.begin() + static_cast<std::ptrdiff_t>(before))
                below->y1 = py1;
            else
                out.push_back({px0, py0, px1, py1});
            x = end;
        }
        // What this row did not carry on is closed; what it carried on or began stays open.
        std::stable_partition(out.begin() + static_cast<std::ptrdiff_t>(open), out.end(), [&](const PixelBox& b) { return b.y1 < py1; });
        while (open < out.size() && out[open].y1 < py1) ++open;
    }
}

}  // namespace

std::vector<CasterBox> meshColumns(const Mesh& mesh, const Mat4& model, int cells) {
    std::vector<CasterBox> out;
    if (mesh.vertices.empty() || mesh.indices.size() < 3 || cells <= 0) return out;
    std::vector<Vector3> world(mesh.vertices.size());
    Vector3 lo{std::numeric_limits<float>::max(), 0.f, std::numeric_limits<float>::max()}, hi{-lo.x, 0.f, -lo.z};
    for (std::size_t i = 0; i < world.size(); ++i) {
        const Vector3 p = mesh.vertices[i].position;
        float w[3];
        for (int r = 0; r < 3; ++r) w[r] = model.at(r, 0) * p.x + model.at(r, 1) * p.y + model.at(r, 2) * p.z + model.at(r, 3);
        world[i] = {w[0], w[1], w[2]};
        lo.x = std::min(lo.x, w[0]), lo.z = std::min(lo.z, w[2]);
        hi.x = std::max(hi.x, w[0]), hi.z = std::max(hi.z, w[2]);
    }
    const float side = std::max({(hi.x - lo.x) / static_cast<float>(cells), (hi.z - lo.z) / static_cast<float>(cells), 1e-3f});
    const int nx = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / side))), nz = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / side)));
    struct Column {
        float lo = std::numeric_limits<float>::max(), hi = -std::numeric_limits<float>::max();
    };
    std::vector<Column> columns(static_cast<std::size_t>(nx) * static_cast<std::size_t>(nz));
    const auto cell = [&](float v, float from, int n) { return std::clamp(static_cast<int>(std::floor((v - from) / side)), 0, n - 1); };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        Vector3 a = world[mesh.indices[t]], b = world[mesh.indices[t + 1]], c = world[mesh.indices[t + 2]];
        const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
        for (int z = cell(std::min({a.z, b.z, c.z}), lo.z, nz); z <= cell(std::max({a.z, b.z, c.z}), lo.z, nz); ++z)
            for (int x = cell(std::min({a.x, b.x, c.x}), lo.x, nx); x <= cell(std::max({a.x, b.x, c.x}), lo.x, nx); ++x) {
                Column& col = columns[static_cast<std::size_t>(z) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(x)];
                col.lo = std::min(col.lo, y0);
                col.hi = std::max(col.hi, y1);
            }
    }
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x) {
            const Column& col = columns[static_cast<std::size_t>(z) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(x)];
            if (col.lo > col.hi) continue;
            const float x0 = lo.x + static_cast<float>(x) * side, z0 = lo.z + static_cast<float>(z) * side;
            out.push_back({{x0, col.lo, z0}, {x0 + side, col.hi, z0 + side}});
        }
    return out;
}

void groundShadowPatches(const std::vector<CasterBox>& casters, Vector3 towardsSun, float blur, float lowest,
                         const Mat4& viewProjection, int width, int height, std::vector<PixelBox>& out,
                         PatchScratch& scratch, std::size_t most) {
    out.clear();
    std::vector<PixelBox>& boxes = scratch.boxes;
    boxes.clear();
    if (width <= 0 || height <= 0 || towardsSun.y <= 1e-4f) return;
    for (const CasterBox& c : casters) {
        if (c.hi.y <= lowest) continue;  // too low: it shades nothing on the ground
        // Where its corners' shadows fall (those below the ground drop straight to it).
        float x0 = std::numeric_limits<float>::max(), z0 = x0, x1 = -x0, z1 = -x0;
        for (int i = 0; i < 8; ++i) {
            const Vector3 p{(i & 1) ? c.hi.x : c.lo.x, std::max(0.f, (i & 2) ? c.hi.y : c.lo.y), (i & 4) ? c.hi.z : c.lo.z};
            const float run = p.y / towardsSun.y;
            const float x = p.x - towardsSun.x * run, z = p.z - towardsSun.z * run;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            z0 = std::min(z0, z), z1 = std::max(z1, z);
        }
        x0 -= blur, z0 -= blur, x1 += blur, z1 += blur;
        // That rectangle of the ground in the picture, but for what lies behind the camera's near plane
        // (cut off there: clip space w = 0 is the eye's plane, and the ground beyond is not seen).
        std::array<std::array<float, 3>, 4> corners{};  // clip x, y, w
        for (int i = 0; i < 4; ++i) {
            const float x = (i == 1 || i == 2) ? x1 : x0, z = i >= 2 ? z1 : z0;  // around the rectangle
            for (int r = 0; r < 3; ++r) {
                const int row = r == 2 ? 3 : r;
                corners[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)] =
                    viewProjection.at(row, 0) * x + viewProjection.at(row, 2) * z + viewProjection.at(row, 3);
            }
        }
        constexpr float kNear = 1e-4f;
        float px0 = std::numeric_limits<float>::max(), py0 = px0, px1 = -px0, py1 = -px0;
        const auto add = [&](const std::array<float, 3>& c) {
            const float sx = (c[0] / c[2] * 0.5f + 0.5f) * static_cast<float>(width);
            const float sy = (c[1] / c[2] * 0.5f + 0.5f) * static_cast<float>(height);
            px0 = std::min(px0, sx), px1 = std::max(px1, sx);
            py0 = std::min(py0, sy), py1 = std::max(py1, sy);
        };
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& a = corners[i];
            const auto& b = corners[(i + 1) % 4];
            if (a[2] >= kNear) add(a);
            if ((a[2] >= kNear) != (b[2] >= kNear)) {  // the edge crosses the near plane
                const float t = (kNear - a[2]) / (b[2] - a[2]);
                add({a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, kNear});
            }
        }
        if (px0 > px1) continue;  // wholly behind the camera
        // Close to the eye the picture's rectangle grows without bound: it is cut to the picture below.
        px0 = std::max(px0, -1.f), py0 = std::max(py0, -1.f);
        px1 = std::min(px1, static_cast<float>(width) + 1.f), py1 = std::min(py1, static_cast<float>(height) + 1.f);
        const auto pixel = [](float v, int limit, bool up) {
            const float r = up ? std::ceil(v) + 1.f : std::floor(v) - 1.f;
            return static_cast<int>(std::clamp(r, 0.f, static_cast<float>(limit)));
        };
        const PixelBox b{pixel(px0, width, false), pixel(py0, height, false), pixel(px1, width, true), pixel(py1, height, true)};
        if (!b.empty()) boxes.push_back(b);
    }
    if (boxes.empty()) return;
    // Cells twice as large until few enough rectangles are left.
    for (int side = kGroundCell;; side *= 2) {
        coveredCells(boxes, side, width, height, scratch.cells, out);
        if (out.size() <= most || side >= std::max(width, height)) return;
    }
}

}  // namespace engine::gl
