/*
 * Turns one finger's travel into a walk vector: update() claims a touch that begins left of the
 * look area, feeds its positions through the pointer handlers until it lifts, and FPPMobility
 * reads the deflection.
 */
#include "game/fpp/FPPJoystick.h"

#include "engine/core/screen.h"
#include "engine/scene/input.h"
#include "game/fpp/FPPMobility.h"

void FPPJoystick::OnPointerDown(engine::Vector2 screen) {
    pressed = true;
    origin = screen;
    value = {};
}

void FPPJoystick::OnDrag(engine::Vector2 screen) {
    if (!pressed) return;
    // With Range at 120, a 60-pixel drag gives 0.5; 240 pixels gives 2, which is scaled back to
    // length 1 with its direction kept.
    engine::Vector2 v = (screen - origin) * (1.f / Range);
    if (v.magnitude() > 1.f) v = v * (1.f / v.magnitude());
    value = v;
}

void FPPJoystick::OnPointerUp() {
    finger = -1;
    pressed = false;
    value = {};
}

void FPPJoystick::update() {
    const float area = static_cast<float>(engine::Screen::width()) * FPPMobility::LookAreaStart;
    for (const auto& t : engine::Input::touches()) {
        if (finger < 0 && t.phase == engine::TouchPhase::Began && t.position.x < area) {
            finger = t.fingerId;
            OnPointerDown(t.position);
        } else if (t.fingerId == finger) {
            if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
                finger = -1;
                OnPointerUp();
            } else {
                OnDrag(t.position);
            }
        }
    }
}
