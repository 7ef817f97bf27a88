#include "engine/render_texture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/renderer.h"
#include "engine/scene.h"

namespace engine {

namespace {

// The camera's projection for a target of a given aspect.
struct View {
    Vector3 position;
    Quaternion rotation;
    Vector3 forward;
    bool orthographic = false;
    float halfWidth = 1.f;   // at distance 1, or in world units when orthographic
    float halfHeight = 1.f;
    float nearPlane = 0.3f;
    float farPlane = 1000.f;

    // Viewport point (0..1 across, depth along forward) of a world point.
    Vector3 toViewport(Vector3 world) const {
        const Vector3 local = rotation.inverse() * (world - position);
        const float scale = orthographic ? 1.f : local.z;
        if (scale == 0.f) return {0.5f, 0.5f, 0.f};
        return {local.x / (scale * halfWidth) * 0.5f + 0.5f, local.y / (scale * halfHeight) * 0.5f + 0.5f, local.z};
    }

    // The ray through a viewport point; its parameter is in world units.
    Ray rayAt(float u, float v) const {
        const float x = (u - 0.5f) * 2.f * halfWidth, y = (v - 0.5f) * 2.f * halfHeight;
        if (orthographic) return {position + rotation * Vector3{x, y, 0.f}, forward};
        return {position, (rotation * Vector3{x, y, 1.f}).normalized()};
    }
};

View makeView(const Camera& camera, int width, int height) {
    View view;
    const Transform& t = camera.transform();
    view.position = t.position();
    view.rotation = t.rotation();
    view.forward = t.forward();
    view.orthographic = camera.orthographic();
    if (view.orthographic) {
        view.halfHeight = camera.orthographicSize();
    } else {
        view.halfHeight = std::tan(camera.fieldOfView() * 0.5f * std::numbers::pi_v<float> / 180.f);
    }
    if (view.halfHeight == 0.f) view.halfHeight = 1e-6f;
    view.halfWidth = view.halfHeight * static_cast<float>(width) / static_cast<float>(height);
    view.nearPlane = camera.nearClipPlane();
    view.farPlane = camera.farClipPlane();
    return view;
}

// Pixels a renderer may cover: x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// The screen rectangle of the renderer's world box, or an empty one when the
// box is wholly outside the clip range or the view.
PixelRect screenRect(const View& view, const Bounds& box, int width, int height) {
    float minU = std::numeric_limits<float>::infinity(), minV = minU;
    float maxU = -minU, maxV = -minU;
    int beforeNear = 0, beyondFar = 0;
    const Vector3 lo = box.min(), hi = box.max();
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const Vector3 p = view.toViewport(corner);
        if (p.z < view.nearPlane) ++beforeNear;
        if (p.z > view.farPlane) ++beyondFar;
        minU = std::min(minU, p.x);
        maxU = std::max(maxU, p.x);
        minV = std::min(minV, p.y);
        maxV = std::max(maxV, p.y);
    }
    if (beforeNear == 8 || beyondFar == 8) return {};
    // A box reaching behind the near plane projects unreliably: test every pixel.
    if (beforeNear > 0 && !view.orthographic) return {0, 0, width, height};
    PixelRect r;
    r.x0 = std::max(0, static_cast<int>(std::floor(minU * static_cast<float>(width))) - 1);
    r.y0 = std::max(0, static_cast<int>(std::floor(minV * static_cast<float>(height))) - 1);
    r.x1 = std::min(width, static_cast<int>(std::ceil(maxU * static_cast<float>(width))) + 1);
    r.y1 = std::min(height, static_cast<int>(std::ceil(maxV * static_cast<float>(height))) + 1);
    return r;
}

}  // namespace

Texture2D renderCamera(const Camera& camera, int width, int height, Color sky) {
    width = std::max(1, width);
    height = std::max(1, height);
    Texture2D image(width, height, sky);
    const View view = makeView(camera, width, height);
    std::vector<float> depth(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                             std::numeric_limits<float>::infinity());

    for (const Renderer* renderer : SceneManager::findObjectsOfType<Renderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const PixelRect rect = screenRect(view, renderer->bounds(), width, height);
        if (rect.empty()) continue;
        const Rgb8 colour = Rgb8::fromColor(renderer->color());
        for (int y = rect.y0; y < rect.y1; ++y) {
            for (int x = rect.x0; x < rect.x1; ++x) {
                const Ray ray = view.rayAt((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                           (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
                const std::optional<float> hit = renderer->rayDistance(ray);
                if (!hit) continue;
                const float z = Vector3::dot(ray.getPoint(*hit) - view.position, view.forward);
                if (z < view.nearPlane || z > view.farPlane) continue;
                float& nearest = depth[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(x)];
                if (z >= nearest) continue;
                nearest = z;
                image.setPixel32(x, y, colour);
            }
        }
    }
    return image;
}

}  // namespace engine
