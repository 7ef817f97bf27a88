/*
 * Turns the current frame's touches into camera zoom and object panning. The pinch needs exactly
 * two touches and the drag exactly one, so a single frame never feeds both. The zoom value is
 * written to the camera in every update, touches or not, so a field of view set elsewhere is
 * overwritten.
 */
#include "engine/scene/camera_gestures.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/input.h"

namespace engine {

Camera* PinchZoom::targetCamera() const { return getComponentInChildren<Camera>(true); }

void PinchZoom::update() {
    if (Input::touchCount() == 2) {
        const Touch& a = Input::getTouch(0);
        const Touch& b = Input::getTouch(1);
        if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
            // Subtracting the deltas recovers the previous finger positions. Going from 100 to 150
            // pixels apart at speed 0.1 lowers zoom from 60 to 55.
            const float before = Vector2::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
            const float now = Vector2::distance(a.position, b.position);
            // Fingers apart: narrower view (zoom in).
            zoom = std::clamp(zoom - (now - before) * speed, minZoom, maxZoom);
        }
    }
    if (Camera* camera = targetCamera()) camera->setFieldOfView(zoom);
}

void DragPan::update() {
    if (Input::touchCount() != 1) return;
    const Touch& touch = Input::getTouch(0);
    if (touch.phase != TouchPhase::Moved) return;
    Vector3 right = transform().right();
    Vector3 ahead = transform().forward();
    // Dropping y and normalizing again keeps the pan speed the same however far the object is
    // tilted.
    right.y = 0.f;
    ahead.y = 0.f;
    right = right.normalized();
    ahead = ahead.normalized();
    if (ahead == Vector3::zero) {  // looking straight down: screen-up is the heading
        ahead = transform().up();
        ahead.y = 0.f;
        ahead = ahead.normalized();
    }
    Vector3 p = transform().position() - (right * touch.deltaPosition.x + ahead * touch.deltaPosition.y) * speed;
    if (clampToBounds) {
        p.x = std::clamp(p.x, boundsMin.x, boundsMax.x);
        p.z = std::clamp(p.z, boundsMin.y, boundsMax.y);
    }
    transform().setPosition(p);
}

}  // namespace engine
