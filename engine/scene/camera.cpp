/*
 * Converts points between world, viewport and screen pixels, and keeps a list of living cameras
 * for look-ups. A world point goes through a cached camera pose into camera space, is divided by
 * the half extents of the view to get viewport coordinates, and is then scaled by the pixel size.
 * The way back runs these steps in reverse, reading the transform directly instead of the cache.
 * Constructor and destructor keep the camera list current, and its order decides which camera
 * counts as first.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/screen.h"

namespace engine {

namespace {

// Every camera alive, in the order they were created. Never freed, so cameras
// destroyed during shutdown still find it.
std::vector<Camera*>& registry() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

// Keeps divisions finite for points on the camera plane or degenerate views.
float nonZero(float v) {
    // The sign is kept, so a point just behind the camera stays behind it; zero itself becomes
    // +1e-7.
    constexpr float tiny = 1e-7f;
    if (std::fabs(v) >= tiny) return v;
    return v < 0 ? -tiny : tiny;
}

}  // namespace

Camera::Camera() { registry().push_back(this); }

Camera::~Camera() {
    auto& cameras = registry();
    std::erase(cameras, this);
    // Stacks hold plain pointers, so an entry left behind would dangle once this camera is gone.
    for (Camera* other : cameras) std::erase(other->overlayStack_, this);
}

Camera* Camera::main() {
    const auto& cameras = registry();
    // The render type is not checked here, so a tagged overlay camera wins over an untagged base
    // camera.
    for (Camera* c : cameras)
        if (c->isActiveAndEnabled() && c->gameObject().compareTag("MainCamera")) return c;
    for (Camera* c : cameras)
        if (c->isActiveAndEnabled() && c->isBase()) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

// The upper limit keeps the half angle at 89.5 degrees or less, short of 90 where the tangent has
// no finite value.
void Camera::setFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 0.00001f, 179.f); }

void Camera::addToOverlayStack(Camera* overlay) {
    if (!overlay || overlay == this) return;
    if (std::find(overlayStack_.begin(), overlayStack_.end(), overlay) != overlayStack_.end()) return;
    overlayStack_.push_back(overlay);
}

bool Camera::removeFromOverlayStack(Camera* overlay) { return std::erase(overlayStack_, overlay) > 0; }

void Camera::setTargetSize(int width, int height) {
    hasTarget_ = true;
    // At least one pixel each way, so aspect() never divides by a zero target height.
    targetWidth_ = std::max(1, width);
    targetHeight_ = std::max(1, height);
}

int Camera::pixelWidth() const { return hasTarget_ ? targetWidth_ : Screen::width(); }

int Camera::pixelHeight() const { return hasTarget_ ? targetHeight_ : Screen::height(); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

float Camera::halfHeight() const {
    if (orthographic_) return nonZero(orthographicSize_);
    // Half the angle in radians: 60 degrees gives tan(30°), about 0.577 units of half height at
    // distance 1.
    const float halfAngle = fieldOfView_ * 0.5f * std::numbers::pi_v<float> / 180.f;
    return nonZero(std::tan(halfAngle));
}

const Camera::WorldView& Camera::worldView() const {
    // The cached pose holds while the structure counter is unchanged and neither this object nor
    // an ancestor carries a change stamp above the stored move count. The walk stops at the first
    // one that does.
    bool fresh = view_.valid && view_.structure == SceneVersion::structure;
    for (const GameObject* o = &gameObject(); fresh && o; o = o->parent())
        fresh = o->transform().changedAt() <= view_.moves;
    if (!fresh) {
        const Transform& t = transform();
        view_.position = t.position();
        view_.inverseRotation = t.rotation().inverse();
        view_.structure = SceneVersion::structure;
        view_.moves = SceneVersion::moves;
        view_.valid = true;
    }
    return view_;
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const WorldView& view = worldView();
    // Translation is undone before rotation, which leaves local.z as the distance along the
    // camera's forward axis. The object's scale plays no part.
    const Vector3 local = view.inverseRotation * (world - view.position);
    const float hh = halfHeight();
    const float hw = nonZero(hh * aspect());
    const float depthScale = orthographic_ ? 1.f : nonZero(local.z);
    // With a 60 degree view, the local point (0, 5.77, 10) gives 5.77 / (10 * 0.577) = 1, so y
    // becomes 1 * 0.5 + 0.5 = 1, the top edge.
    return {local.x / (depthScale * hw) * 0.5f + 0.5f, local.y / (depthScale * hh) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    const float hh = halfHeight();
    const float hw = hh * aspect();
    // Depth multiplies here, so zero needs no guard: in perspective, z = 0 yields the camera
    // position for every x and y.
    const float depthScale = orthographic_ ? 1.f : viewport.z;
    const Vector3 local{(viewport.x - 0.5f) * 2.f * hw * depthScale, (viewport.y - 0.5f) * 2.f * hh * depthScale,
                        viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vector3 Camera::screenToWorldPoint(Vector3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Ray Camera::viewportPointToRay(Vector2 viewport) const {
    const Vector3 onNear = viewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
    if (orthographic_) return {onNear, transform().forward()};
    // In perspective the ray runs from the eye through the near-plane point. With a near distance
    // of 0 the two coincide, and a zero direction is replaced by forward.
    Vector3 direction = (onNear - transform().position()).normalized();
    if (direction == Vector3::zero) direction = transform().forward();
    return {onNear, direction};
}

Ray Camera::screenPointToRay(Vector2 screen) const {
    const Vector3 v = screenToViewportPoint({screen.x, screen.y, 0.f});
    return viewportPointToRay({v.x, v.y});
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

}  // namespace engine
