#pragma once
// Texture painting on renderers: paintable textures that keep a grid of painted
// coverage, paint spheres and decals that paint on them, a change counter over
// an object's paintable textures and material cloners that give a renderer its
// own copy of a slot's material.
//
// A paintable texture's grid is laid over its renderer's world box seen from
// above: column i covers the i-th share of the box along x, row j the j-th
// share along z. Painting only reaches textures that are enabled on active
// objects; clearing always works.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {

/// A texture of a renderer's material slot that can be painted on; it keeps
/// how much of each cell of its grid is painted (0 to 1).
class PaintableTexture : public Component {
public:
    /// A 64 x 64 grid for material slot 0.
    PaintableTexture() = default;
    /// A grid of `width` x `height` cells (at least 1 each) for material `slot`.
    explicit PaintableTexture(int slot, int width = 64, int height = 64);

    /// The material slot the texture belongs to.
    int slot() const { return slot_; }
    /// Sets the material slot.
    void setSlot(int slot) { slot_ = slot; }
    /// Grid width in cells.
    int width() const { return width_; }
    /// Grid height in cells.
    int height() const { return height_; }
    /// Resizes the grid (at least 1 x 1) and clears it.
    void setResolution(int width, int height);

    /// Painted share of cell (x, y), 0 to 1; 0 outside the grid.
    float coverage(int x, int y) const;
    /// Painted share of the whole grid, 0 to 1 (the mean of the cells' shares).
    float paintedRatio() const;
    /// Number of cells that are fully painted.
    int paintedCells() const;
    /// Share of the cells painted at least `threshold` (0 to 1): how much of the texture counts as changed.
    float shareAtLeast(float threshold) const;
    /// Goes up by one on every paint that reached the texture, every clear and every `markChanged`.
    std::uint64_t changeCounter() const { return changes_; }
    /// Name of the last decal painted on it ("" after a clear or when none had a name).
    const std::string& lastDecalName() const { return lastDecal_; }

    /// Unpaints every cell.
    void clear();
    /// Notes a change made from outside (a new material under the texture).
    void markChanged() { ++changes_; }
    /// True when paint reaches it: enabled, on an active object, with a renderer.
    bool canPaint() const;
    /// The renderer on the same object, or nullptr.
    Renderer* renderer() const { return getComponent<Renderer>(); }

    /// World x and z of the middle of cell (x, y) over the renderer's box.
    Vector2 cellCenter(int x, int y) const;
    /// Adds `strength` (clamped to 0..1) to every cell whose middle `covers`
    /// (world x, z) accepts, and to the cell under `atLeast` when given and inside
    /// the grid; false (and nothing changes) when the texture cannot be painted.
    bool paintCells(const std::function<bool(float x, float z)>& covers, float strength,
                    std::optional<Vector2> atLeast = std::nullopt, const std::string& decalName = {});

private:
    int slot_ = 0;
    int width_ = 64;
    int height_ = 64;
    std::vector<float> cells_ = std::vector<float>(64 * 64, 0.f);
    std::uint64_t changes_ = 0;
    std::string lastDecal_;
};

/// A sphere that paints the paintable textures it touches.
class PaintSphere : public Component {
public:
    /// Radius 0.5, strength 1.
    PaintSphere() = default;
    /// A sphere of `radius` world units painting with `strength` (0 to 1) per call.
    explicit PaintSphere(float radius, float strength = 1.f) : radius_(radius), strength_(strength) {}

    /// Radius in world units.
    float radius() const { return radius_; }
    /// Sets the radius.
    void setRadius(float radius) { radius_ = radius; }
    /// Share added to each touched cell per paint, 0 to 1.
    float strength() const { return strength_; }
    /// Sets the strength.
    void setStrength(float strength) { strength_ = strength; }

    /// Paints, around its object's position, every paintable texture of the
    /// loaded scenes whose renderer box the sphere overlaps: a cell is painted
    /// when the sphere reaches its column over the box's height. Nothing while the
    /// sphere is not enabled and active. Returns how many textures were painted.
    int paint();
    /// Paints one texture as above; false when the sphere misses it or it cannot be painted.
    bool paintOn(PaintableTexture& target) const;

private:
    float radius_ = 0.5f;
    float strength_ = 1.f;
};

/// Painting a decal once at a point.
class DecalPainter {
public:
    /// Paints a square decal of side `size` (world units) centred on `point` and
    /// turned by `angle` degrees about the vertical, with strength `pressure`
    /// (0 to 1), on `target`. The grid is flat over x and z, so `normal` only
    /// has to be given for the caller's sake. False when the target cannot be
    /// painted. `decalName` is remembered by the target.
    static bool paintAt(Vector3 point, Vector3 normal, PaintableTexture& target, float size, float angle,
                        float pressure, const std::string& decalName = {});
    /// The same at a ray hit's point and normal.
    static bool paintAt(const RaycastHit& hit, PaintableTexture& target, float size, float angle, float pressure,
                        const std::string& decalName = {}) {
        return paintAt(hit.point, hit.normal, target, size, angle, pressure, decalName);
    }
};

/// A decal and its settings: what to paint, how large, at what angle, and on which target.
class PaintDecal : public Component {
public:
    /// Name of the decal's picture.
    std::string textureName;
    /// Side of the decal in world units at scale 1.
    float size = 1.f;
    /// Multiplies `size`: the painted square's side is `size * scale`.
    float scale = 1.f;
    /// Turn of the decal in degrees.
    float angle = 0.f;
    /// Strength at full pressure, 0 to 1.
    float opacity = 1.f;
    /// The texture painted on.
    Ref<PaintableTexture> target;

    /// Paints the decal once on its target at `point` with `pressure`; false
    /// without a live target or when it cannot be painted.
    bool paintAt(Vector3 point, Vector3 normal, float pressure = 1.f);
};

/// Watches the paintable textures of its object and tells how much of them is painted.
class PaintChangeCounter : public Component {
public:
    /// The textures watched: every paintable texture on its object.
    std::vector<PaintableTexture*> textures() const { return gameObject().getComponents<PaintableTexture>(); }
    /// Painted share over all watched textures, weighted by their cell counts; 0 without any.
    float ratio() const;
    /// Goes up by one on every `markChanged`.
    std::uint64_t revision() const { return revision_; }
    /// Notes that what lies under the textures changed (a new material); watchers read the ratio again.
    void markChanged() { ++revision_; }

private:
    std::uint64_t revision_ = 0;
};

/// Gives its renderer its own copy of a slot's material each time it is
/// enabled, so switching it off and on again copies the slot's current material.
class MaterialCloner : public Component {
public:
    /// Copies slot 0.
    MaterialCloner() = default;
    /// Copies material `slot`.
    explicit MaterialCloner(int slot) : slot_(slot) {}

    /// The slot copied.
    int slot() const { return slot_; }
    /// Sets the slot copied (from the next copy on).
    void setSlot(int slot) { slot_ = slot; }
    /// Copies the slot's material now and puts the copy in the slot; returns it
    /// (nullptr without a renderer or a material in the slot).
    MaterialPtr cloneNow();
    /// How many copies it has made.
    int cloneCount() const { return clones_; }

protected:
    /// Copies the slot's material.
    void onEnable() override { cloneNow(); }

private:
    int slot_ = 0;
    int clones_ = 0;
};

}  // namespace engine
