#pragma once
#include "engine/core/math.h"
#include "engine/scene/object.h"

// The on-screen walk stick: a finger put down on it is followed until it lifts.
class FPPJoystick : public engine::Component {
public:
    // Travel of the finger, in pixels, that gives a full deflection.
    float Range = 120.f;
    bool Pressed() const { return pressed; }
    // Deflection, each axis -1..1, length at most 1.
    engine::Vector2 Value() const { return value; }
    void OnPointerDown(engine::Vector2 screen);
    void OnDrag(engine::Vector2 screen);
    void OnPointerUp();
    // A finger put down on the left part of the screen takes the stick.
    void update() override;
    void onDisable() override { OnPointerUp(); }

private:
    bool pressed = false;
    engine::Vector2 origin;
    engine::Vector2 value;
    int finger = -1;
};
