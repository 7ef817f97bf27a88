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

// The screen rectangle of the part of the renderer's world box between the
// clip planes, one pixel wider on each side; empty when no part of it is in
// view. A box reaching behind the near plane is cut there first: every point a
// pixel can show lies in the cut box, whose outline is spanned by its corners
// in front of the plane and the points where its edges cross it.
PixelRect screenRect(const View& view, const Bounds& box, int width, int height) {
    Vector3 local[8];
    int beforeNear = 0, beyondFar = 0;
    const Vector3 lo = box.min(), hi = box.max();
    const Quaternion toView = view.rotation.inverse();
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        local[i] = toView * (corner - view.position);
        if (local[i].z < view.nearPlane) ++beforeNear;
        if (local[i].z > view.farPlane) ++beyondFar;
    }
    if (beforeNear == 8 || beyondFar == 8) return {};

    float minU = std::numeric_limits<float>::infinity(), minV = minU;
    float maxU = -minU, maxV = -minU;
    auto add = [&](Vector3 p) {
        const float scale = view.orthographic ? 1.f : p.z;
        const float u = p.x / (scale * view.halfWidth) * 0.5f + 0.5f;
        const float v = p.y / (scale * view.halfHeight) * 0.5f + 0.5f;
        minU = std::min(minU, u);
        maxU = std::max(maxU, u);
        minV = std::min(minV, v);
        maxV = std::max(maxV, v);
    };
    if (view.orthographic || beforeNear == 0) {
        for (const Vector3& p : local) add(p);
    } else {
        // Too close a near plane leaves the cut unreliable: test every pixel.
        if (!(view.nearPlane > 1e-4f)) return {0, 0, width, height};
        for (int i = 0; i < 8; ++i) {
            if (local[i].z >= view.nearPlane) add(local[i]);
            for (int bit : {1, 2, 4}) {
                if (i & bit) continue;
                const Vector3 a = local[i], b = local[i | bit];
                if ((a.z < view.nearPlane) == (b.z < view.nearPlane)) continue;
                const float t = (view.nearPlane - a.z) / (b.z - a.z);
                Vector3 cut = a + (b - a) * t;
                cut.z = view.nearPlane;
                add(cut);
            }
        }
    }
    if (!std::isfinite(minU) || !std::isfinite(maxU) || !std::isfinite(minV) || !std::isfinite(maxV))
        return {0, 0, width, height};
    // Far outside the view: clamp before converting, so no integer overflows.
    const auto pixel = [](float f, int size) {
        return std::clamp(f * static_cast<float>(size), -2.f, static_cast<float>(size) + 2.f);
    };
    PixelRect r;
    r.x0 = std::max(0, static_cast<int>(std::floor(pixel(minU, width))) - 1);
    r.y0 = std::max(0, static_cast<int>(std::floor(pixel(minV, height))) - 1);
    r.x1 = std::min(width, static_cast<int>(std::ceil(pixel(maxU, width))) + 1);
    r.y1 = std::min(height, static_cast<int>(std::ceil(pixel(maxV, height))) + 1);
    return r;
}

// World to a renderer's local space, step for step as
// `Transform::inverseTransformPoint` computes it (root first), with each
// inverse rotation taken once instead of at every point.
class LocalSpace {
public:
    explicit LocalSpace(const GameObject& object) {
        for (const GameObject* o = &object; o; o = o->parent()) {
            const Transform& t = o->transform();
            steps_.push_back({t.localRotation().inverse(), t.localPosition(), t.localScale()});
        }
        std::reverse(steps_.begin(), steps_.end());
    }
    Vector3 apply(Vector3 world) const {
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        Vector3 p = world;
        for (const Step& s : steps_) {
            const Vector3 unrotated = s.inverseRotation * (p - s.position);
            p = {div(unrotated.x, s.scale.x), div(unrotated.y, s.scale.y), div(unrotated.z, s.scale.z)};
        }
        return p;
    }

private:
    struct Step {
        Quaternion inverseRotation;
        Vector3 position;
        Vector3 scale;
    };
    std::vector<Step> steps_;
};

// Keeps the nearest hit of each pixel and paints it.
struct Picture {
    Texture2D image;
    std::vector<float> depth;
    int width;

    Picture(int w, int h, Color sky)
        : image(w, h, sky),
          depth(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), std::numeric_limits<float>::infinity()),
          width(w) {}

    void hit(const View& view, const Ray& ray, float distance, int x, int y, Rgb8 colour) {
        const float z = Vector3::dot(ray.getPoint(distance) - view.position, view.forward);
        if (z < view.nearPlane || z > view.farPlane) return;
        float& nearest = depth[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        if (z >= nearest) return;
        nearest = z;
        image.setPixel32(x, y, colour);
    }
};

Ray pixelRay(const View& view, int x, int y, int width, int height) {
    return view.rayAt((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                      (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
}

}  // namespace

Texture2D renderCamera(const Camera& camera, int width, int height, Color sky) {
    width = std::max(1, width);
    height = std::max(1, height);
    const View view = makeView(camera, width, height);
    Picture out(width, height, sky);

    for (const Renderer* renderer : SceneManager::findObjectsOfType<Renderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const PixelRect rect = screenRect(view, renderer->bounds(), width, height);
        if (rect.empty()) continue;
        const Rgb8 colour = Rgb8::fromColor(renderer->color());
        const LocalSpace space(renderer->gameObject());
        // Every ray of a perspective view starts at the camera.
        const Vector3 cameraInLocal = space.apply(view.position);
        for (int y = rect.y0; y < rect.y1; ++y) {
            for (int x = rect.x0; x < rect.x1; ++x) {
                const Ray ray = pixelRay(view, x, y, width, height);
                const Vector3 o = view.orthographic ? space.apply(ray.origin) : cameraInLocal;
                const Vector3 d = space.apply(ray.origin + ray.direction) - o;
                const std::optional<float> hit = renderer->localRayDistance(o, d);
                if (hit) out.hit(view, ray, *hit, x, y, colour);
            }
        }
    }
    return std::move(out.image);
}

Texture2D renderCameraReference(const Camera& camera, int width, int height, Color sky) {
    width = std::max(1, width);
    height = std::max(1, height);
    const View view = makeView(camera, width, height);
    Picture out(width, height, sky);
    for (const Renderer* renderer : SceneManager::findObjectsOfType<Renderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const Rgb8 colour = Rgb8::fromColor(renderer->color());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Ray ray = pixelRay(view, x, y, width, height);
                if (const std::optional<float> hit = renderer->rayDistance(ray)) out.hit(view, ray, *hit, x, y, colour);
            }
    }
    return std::move(out.image);
}

}  // namespace engine
