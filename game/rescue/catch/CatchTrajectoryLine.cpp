/*
 * Draws a path as a row of small spheres kept in a pool of child objects. Both setters store their
 * input and end in Redraw, which grows the pool when needed, places and tints the dots in use and
 * deactivates the rest. Points set while the line is disabled are kept and appear once it is
 * enabled.
 */
#include "game/rescue/catch/CatchTrajectoryLine.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

void CatchTrajectoryLine::SetEnabled(bool on) {
    enabled = on;
    Redraw();
}

void CatchTrajectoryLine::SetPoints(const std::vector<engine::Vector3>& world, const Gradient& g) {
    points = world;
    gradient = g;
    Redraw();
}

void CatchTrajectoryLine::Redraw() {
    // The pool only grows: going from 8 points to 5 leaves three dots inactive for later reuse.
    while (dots.size() < points.size()) {
        engine::GameObject* dot = engine::GameObject::create("TrajectoryDot", &gameObject());
        auto* r = dot->addComponent<engine::Renderer>(engine::RendererShape::Sphere);
        r->setRadius(0.02f);
        // One material per dot, since each dot gets its own colour below.
        r->setMaterial(0, std::make_shared<engine::Material>("TrajectoryDot", engine::Color{1, 1, 1, 1}));
        dots.push_back(dot);
    }
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        engine::GameObject* dot = dots[i];
        const bool shown = enabled && i < n;
        dot->setActive(shown);
        if (!shown) continue;
        dot->transform().setPosition(points[i]);
        // Five points give 0, 0.25, 0.5, 0.75 and 1; a single point takes the start colour instead
        // of dividing by zero.
        const float f = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
        const engine::Color c{gradient.start.r + (gradient.end.r - gradient.start.r) * f,
                              gradient.start.g + (gradient.end.g - gradient.start.g) * f,
                              gradient.start.b + (gradient.end.b - gradient.start.b) * f,
                              gradient.start.a + (gradient.end.a - gradient.start.a) * f};
        if (auto* r = dot->getComponent<engine::Renderer>()) r->material(0)->setColor(c);
    }
}
