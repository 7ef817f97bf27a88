#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimalBodyPlan.h"
#include "game/animals/KelAnimalMeshGenerator.h"

// The authored look of a model's body: its body plan (or, without one, a plain
// shape and size) and a few camera settings. Create builds a fresh body object from it.
//
// A body: the root on the animal layer with the collider, rigid body,
// locomotion, navigation and KelAnimalModel; child "Mesh" with the renderer
// (slot 0 coat, 1 coat dirt, 2 wound overlay), its paintable textures for
// slots 1 and 2, the paint change counter and the material cloners; child
// "CameraAnchorPoint" in front of the head; child "OutfitSlots" with the outfit anchors; child "WoundLocations" with one
// object per wound place (a paint decal, child 0 where the ray starts, child 1
// where it aims).
struct KelAnimalBodyTemplate {
    // The body plan; without one the body is the plain shape below.
    std::shared_ptr<const KelAnimalBodyPlan> Plan;
    // Without a plan: the shape and its size.
    engine::RendererShape Shape = engine::RendererShape::Box;
    // Full width, height and length of the body.
    engine::Vector3 Size{0.4f, 0.5f, 0.8f};
    // Uniform scale of the root.
    float Scale = 1.f;
    // Local position of "CameraAnchorPoint"; when not given, in front of the animal,
    // a little to its right and above, far enough to show all of it.
    std::optional<engine::Vector3> CameraAnchor;
    // Number of wound places on the back (0: the model never shows a wound).
    int WoundLocationCount = 3;
    // Legs that wear shoes (anchors used in the order left hind, right hind, left front, right front).
    int NumberOfLegs = 4;
    float WashCameraFOV = 65.f;
    bool ChangeCameraFovOnHealthLocation = false;
    float CameraFovOnHealthLocation = 65.f;

    // Builds a new body named `name` under `parent`.
    engine::GameObject* Create(engine::GameObject* parent, const std::string& name) const;

    // The meshes of the body: the model's data/models/<name>.glb when there is one,
    // else the plan's; made once per process (KelAnimalMeshGenerator::Shape). nullptr without either.
    std::shared_ptr<const KelAnimalBodyShape> BodyShape(const std::string& name) const;
};
