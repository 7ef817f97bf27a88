#pragma once
// Renderers: the materials an object is drawn with, by slot, and the mesh drawn:
// a model's own mesh, or a simple shape (box, sphere or capsule) made as one.
#include <optional>
#include <vector>

#include "engine/physics/physics.h"  // Bounds
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace engine {

/// The shape a renderer draws, in its object's local space.
enum class RendererShape {
    Box,      ///< a box of `size` around `center`
    Sphere,   ///< a sphere of `radius` around `center`
    Capsule,  ///< a capsule along local y: `height` end to end, `radius` thick
};

/// Draws its object as a mesh with its materials: a mesh that was set, else its
/// shape made as a mesh of the shape's size.
///
/// Each slot refers to a material. `sharedMaterial` gives that reference as it
/// is (it may be shown by other renderers too); `material` first replaces a
/// shared reference by the renderer's own copy, once, and returns the copy.
class Renderer : public Component {
public:
    /// A unit box with no materials.
    Renderer() = default;
    /// A renderer of the given shape.
    explicit Renderer(RendererShape shape) : shape_(shape) {}

    /// Number of material slots.
    int materialCount() const { return static_cast<int>(slots_.size()); }
    /// Sets the number of slots; new slots are empty.
    void setMaterialCount(int count);
    /// The material referred to in `slot`, or nullptr for an empty or missing slot.
    MaterialPtr sharedMaterial(int slot = 0) const;
    /// Every slot's material reference, in slot order.
    std::vector<MaterialPtr> sharedMaterials() const;
    /// Makes `slot` refer to `material` (shared, not copied); the slot list grows as needed.
    void setSharedMaterial(int slot, MaterialPtr material);
    /// Replaces every slot by these references.
    void setSharedMaterials(const std::vector<MaterialPtr>& materials);
    /// The renderer's own material in `slot`: a shared reference is replaced by a
    /// copy the first time; nullptr for an empty or missing slot.
    MaterialPtr material(int slot = 0);
    /// Makes `slot` refer to `material` (same as setSharedMaterial).
    void setMaterial(int slot, MaterialPtr material) { setSharedMaterial(slot, std::move(material)); }
    /// Gives `slot` its own copy of `material`.
    void setMaterial(int slot, const Material& material);
    /// True when `slot` holds the renderer's own copy (from `material` or the value form of `setMaterial`).
    bool ownsMaterial(int slot) const;

    /// The colour drawn: the colour of slot 0's material, white when there is none.
    Color color() const;

    /// The shape drawn (default Box).
    RendererShape shape() const { return shape_; }
    /// Sets the shape.
    void setShape(RendererShape shape) { shape_ = shape; }
    /// Middle of the shape in local space (default the origin).
    Vector3 center() const { return center_; }
    /// Sets the middle of the shape.
    void setCenter(Vector3 center) { center_ = center; }
    /// Full size of the box in local space (default 1, 1, 1).
    Vector3 size() const { return size_; }
    /// Sets the box size (negative values are taken as 0).
    void setSize(Vector3 size);
    /// Radius of the sphere or capsule in local space (default 0.5).
    float radius() const { return radius_; }
    /// Sets the radius (negative values are taken as 0).
    void setRadius(float radius) { radius_ = radius < 0.f ? 0.f : radius; }
    /// End-to-end length of the capsule along local y (default 2; never below twice the radius).
    float height() const { return height_; }
    /// Sets the capsule length (negative values are taken as 0).
    void setHeight(float height) { height_ = height < 0.f ? 0.f : height; }

    /// The mesh set for the renderer (nullptr: its shape is drawn).
    const MeshPtr& mesh() const { return mesh_; }
    /// Draws `mesh` (in local space around `center`) instead of the shape; nullptr goes back to the shape.
    /// Bounds and ray tests then use the mesh's box.
    void setMesh(MeshPtr mesh) {
        mesh_ = std::move(mesh);
        meshBounds_ = mesh_ ? mesh_->bounds() : Bounds{};
    }
    /// The mesh drawn and the scale it is drawn at about `center`: the set mesh at
    /// scale 1, or the shape's unit mesh scaled to the shape's size.
    MeshPtr drawnMesh(Vector3* scale) const;

    /// The shape's box in the world (for rotated spheres and capsules it may be
    /// a little larger than needed).
    Bounds bounds() const;
    /// Distance along `ray` to where it enters the shape (0 when its origin is
    /// inside), or nullopt when it misses. The ray's direction need not be unit
    /// length; the distance is in multiples of it.
    std::optional<float> rayDistance(const Ray& ray) const;
    /// The same for a ray already in the object's local space: origin `o`,
    /// direction `d` (see `Transform::inverseTransformPoint`).
    std::optional<float> localRayDistance(Vector3 o, Vector3 d) const;

private:
    struct Slot {
        MaterialPtr material;
        bool own = false;
    };
    std::vector<Slot> slots_;
    RendererShape shape_ = RendererShape::Box;
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
    float radius_ = 0.5f;
    float height_ = 2.f;
    MeshPtr mesh_;
    Bounds meshBounds_;  ///< the set mesh's box in its own space (a mesh does not change once shared)
};

}  // namespace engine
