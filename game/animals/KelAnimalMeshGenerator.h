#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "game/animals/KelAnimalBodyPlan.h"

// The meshes of one model's body, made from its plan once and shared by every body
// of that model: smooth meshes hung on a small hierarchy of joints (trunk, head,
// tail and legs) that the body's animator turns.
struct KelAnimalBodyShape {
    // The joints' names; the trunk's object is the body's "Mesh".
    static constexpr const char* Trunk = "Mesh";
    static constexpr const char* Head = "Head";
    static constexpr const char* Tail = "Tail";
    // The legs, in the order the shoes are put on: left hind, right hind, left front, right front.
    static constexpr const char* Legs[4] = {"LegHindLeft", "LegHindRight", "LegFrontLeft", "LegFrontRight"};

    // A joint at rest: its parent ("" for the body's root) and its place in the parent's space.
    struct Joint {
        std::string Name;
        std::string Parent;
        engine::Vector3 Position;
        engine::Quaternion Rotation = engine::Quaternion::identity;
    };
    // A mesh in its joint's space, drawn in one tint.
    struct Piece {
        std::string Joint;
        KelAnimalBodyPlan::Tint Colour = KelAnimalBodyPlan::Tint::Coat;
        engine::MeshPtr Mesh;
    };

    std::vector<Joint> Joints;  // parents before children; the trunk first
    std::vector<Piece> Pieces;  // at most one per joint and tint; the trunk's coat piece first
    // The whole body standing, in the root's space.
    engine::Bounds Standing;
    // The outfit anchors: the hat and the glasses in the head's space, the costume in the trunk's.
    engine::Vector3 Hat, Glasses, Costume;
    // The soles, each in its leg's space, in the order of `Legs` (empty for a shape without legs).
    std::vector<engine::Vector3> Feet;

    // The piece of a joint in a tint, or nullptr.
    const Piece* Find(const std::string& joint, KelAnimalBodyPlan::Tint tint) const;
};

// Turns body plans into shapes, and a model's own .glb file into a one-piece shape.
class KelAnimalMeshGenerator {
public:
    // The shape of a plan.
    static std::shared_ptr<const KelAnimalBodyShape> Generate(const KelAnimalBodyPlan& plan);
    // A shape of one coat-tinted trunk piece from a mesh made elsewhere (a model's
    // .glb), its anchors placed from the mesh's box.
    static std::shared_ptr<const KelAnimalBodyShape> FromMesh(engine::MeshPtr mesh);
    // The mesh of data/models/<model>.glb when that file exists and reads, else
    // nullptr (a file that does not read is named in an error). Only model names of
    // letters, digits and '_' are looked up.
    static engine::MeshPtr LoadModelFile(const std::string& model);

    // The body shape of the model `model`: its data/models/<model>.glb when that file
    // reads, else the shape of `plan` (nullptr without either). A shape is made once per
    // process for the same model name, resources folder and plan and then shared by
    // every body of every game: it is never changed after it is made.
    static std::shared_ptr<const KelAnimalBodyShape> Shape(const std::string& model, const KelAnimalBodyPlan* plan);
    // Starts making the shape of `plan` for the model `model` on a thread of its own, so that
    // the Shape asked for next finds it made or waits only for what is left of it (a model
    // with a .glb file is left to Shape). Made once, like Shape's.
    static void Prepare(const std::string& model, const KelAnimalBodyPlan& plan);
    // Forgets the shapes made so far, so that the next one is made again (a benchmark
    // of a player's first boot clears them before each boot). Bodies made already keep theirs.
    static void ClearShapes();
};
