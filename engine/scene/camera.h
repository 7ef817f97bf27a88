#pragma once
// Cameras: projection between the world and the screen, base and overlay
// cameras, and the main-camera look-up. A camera looks along its object's
// forward (+z) with +y up and +x to the right of the screen.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {

/// A half-line in the world.
struct Ray {
    Vector3 origin;     ///< where the ray starts
    Vector3 direction;  ///< unit direction of the ray

    /// The point `distance` units along the ray.
    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

/// How a camera takes part in rendering.
enum class CameraRenderType {
    Base,     ///< renders on its own and draws its overlay stack on top
    Overlay,  ///< renders only as part of a base camera's stack
};

/// A view into the world. Screen points are pixels from the lower-left corner
/// of the camera's target (the screen unless a target size is set).
class Camera : public Component {
public:
    /// A perspective base camera with the default settings.
    Camera();
    /// Leaves every overlay stack it is in.
    ~Camera() override;

    /// The first enabled camera on an active object tagged "MainCamera", else
    /// the first enabled base camera; nullptr when there is none. "First" is
    /// the order in which the cameras were added.
    static Camera* main();
    /// Every enabled camera on an active object, in the order they were added.
    static std::vector<Camera*> allCameras();

    /// Vertical field of view in degrees (default 60).
    float fieldOfView() const { return fieldOfView_; }
    /// Sets the vertical field of view, clamped to [0.00001, 179] degrees.
    void setFieldOfView(float degrees);
    /// Distance of the near clip plane (default 0.3).
    float nearClipPlane() const { return nearClipPlane_; }
    /// Sets the near clip distance.
    void setNearClipPlane(float distance) { nearClipPlane_ = distance; }
    /// Distance of the far clip plane (default 1000).
    float farClipPlane() const { return farClipPlane_; }
    /// Sets the far clip distance.
    void setFarClipPlane(float distance) { farClipPlane_ = distance; }
    /// True for a parallel projection (default false).
    bool orthographic() const { return orthographic_; }
    /// Switches between parallel and perspective projection.
    void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
    /// Half the height of the view in world units, when orthographic (default 5).
    float orthographicSize() const { return orthographicSize_; }
    /// Sets the orthographic half height.
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    /// Drawing order among cameras: higher depths draw later (default 0).
    float depth() const { return depth_; }
    /// Sets the drawing order.
    void setDepth(float depth) { depth_ = depth; }

    /// Base or overlay (default base).
    CameraRenderType renderType() const { return renderType_; }
    /// Sets the render type.
    void setRenderType(CameraRenderType type) { renderType_ = type; }
    /// True for a base camera.
    bool isBase() const { return renderType_ == CameraRenderType::Base; }
    /// The cameras drawn over this one, in drawing order.
    const std::vector<Camera*>& overlayStack() const { return overlayStack_; }
    /// Appends a camera to the stack; nullptr, this camera and cameras already
    /// in the stack are ignored. Destroyed cameras leave every stack by themselves.
    void addToOverlayStack(Camera* overlay);
    /// Removes a camera from the stack; false when it was not in it.
    bool removeFromOverlayStack(Camera* overlay);
    /// Empties the stack.
    void clearOverlayStack() { overlayStack_.clear(); }

    /// Renders into a target of this size instead of the screen (values below 1 are taken as 1).
    void setTargetSize(int width, int height);
    /// Renders to the screen again.
    void clearTarget() { hasTarget_ = false; }
    /// True while a target size is set.
    bool hasTarget() const { return hasTarget_; }
    /// Width of what the camera renders to, in pixels.
    int pixelWidth() const;
    /// Height of what the camera renders to, in pixels.
    int pixelHeight() const;
    /// Width over height of what the camera renders to.
    float aspect() const;

    /// Screen point of a world point: x, y in pixels from the lower-left corner,
    /// z the distance in front of the camera along its forward direction
    /// (negative behind it, where x and y are not meaningful).
    Vector3 worldToScreenPoint(Vector3 world) const;
    /// The world point at screen point (x, y) and distance z in front of the camera.
    Vector3 screenToWorldPoint(Vector3 screen) const;
    /// Viewport point of a world point: x, y from 0 to 1 across the view, z as above.
    Vector3 worldToViewportPoint(Vector3 world) const;
    /// The world point at viewport point (x, y) and distance z in front of the camera.
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    /// The ray from the near plane through a screen point (along the forward
    /// direction when orthographic).
    Ray screenPointToRay(Vector2 screen) const;
    /// The ray from the near plane through a viewport point.
    Ray viewportPointToRay(Vector2 viewport) const;
    /// Viewport point (0 to 1) to screen pixels; z is kept.
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    /// Screen pixels to viewport point (0 to 1); z is kept.
    Vector3 screenToViewportPoint(Vector3 screen) const;

private:
    // Half height of the view at distance 1 (perspective) or in world units (orthographic).
    float halfHeight() const;
    // Where the camera stands in the world, kept until it or an ancestor moves or the
    // hierarchy changes: the shelter's labels place a dozen points through it each frame.
    struct WorldView {
        bool valid = false;
        std::uint64_t structure = 0, moves = 0;
        Vector3 position;
        Quaternion inverseRotation;
    };
    const WorldView& worldView() const;
    mutable WorldView view_;

    float fieldOfView_ = 60.f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.f;
    float depth_ = 0.f;
    CameraRenderType renderType_ = CameraRenderType::Base;
    std::vector<Camera*> overlayStack_;
    bool hasTarget_ = false;
    int targetWidth_ = 1;
    int targetHeight_ = 1;
};

}  // namespace engine
