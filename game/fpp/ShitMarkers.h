#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class RectTransform;
}
class FPPToggle;
class FPPInteractions;

// Red arrows on the first-person canvas pointing to every poop, or to the dumpster while one is carried.
class ShitMarkers : public engine::Component {
public:
    engine::Camera* FPPCamera = nullptr;
    FPPToggle* FPP = nullptr;
    FPPInteractions* Interactions = nullptr;
    // Sprite of each marker.
    std::string MarkerSprite = "White";
    // The objects pointed at, and one marker each in the same order.
    std::vector<engine::Ref<engine::GameObject>> ShitObjects;
    std::vector<engine::Ref<engine::GameObject>> Markers;
    // The canvas rectangle the markers are laid in (this object's when none).
    engine::RectTransform* CanvasTransform = nullptr;
    // Added to each object's position before it is projected.
    engine::Vector3 WorldPosOffset;
    // Pointed at while poop is carried.
    engine::GameObject* TrashMarker = nullptr;
    // Size of a new marker.
    static constexpr float MarkerWidth = 77.f, MarkerHeight = 128.f;
    // Markers vanish within this horizontal distance and are full size one unit further.
    static constexpr float NearDistance = 4.f;

    // Rebuilds the pointed objects and the markers to match.
    void Refresh();
    // Where a marker for a viewport point stands on a W x H canvas (from its centre), and its turn in degrees.
    struct Placement {
        engine::Vector2 position;
        float angle = 0.f;
    };
    static Placement Place(engine::Vector3 viewport, float width, float height);

    void awake() override;
    void update() override;
};
