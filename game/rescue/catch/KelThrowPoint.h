#pragma once
#include "engine/scene/object.h"

namespace engine {
class Renderer;
}
class CatchMinigameSnack;

// One spot a snack may be thrown at: a marker on the ground, a catch radius around the
// point's position, and a pivot the snack controller aims with.
class KelThrowPoint : public engine::Component {
public:
    /// The ground marker (its material's alpha fades it in and out).
    engine::Renderer* renderer = nullptr;
    /// Aiming reference below the point: turned toward the snack's hold position.
    engine::GameObject* pivot = nullptr;
    /// Catch radius around the point, in world units.
    float radius = 0.5f;

    /// The pivot.
    engine::GameObject* Pivot() const { return pivot; }
    /// Whether the marker is shown.
    bool IsVisible() const { return isVisible; }
    /// The first call remembers the marker's authored alpha; later calls do nothing.
    void Init();
    /// Shows or hides the marker, at once or over 0.3 s from the opposite end.
    void SetVisible(bool value, bool animated);
    /// Sizes the marker to the radius (3.5 x radius across).
    void UpdateRenderer();
    /// Whether the snack lies within the radius: a multiple snack by its first part found, a single
    /// snack by a collider tagged "Snack" that belongs to that very snack. `target` is the node found.
    bool IsSnackInRadius(const CatchMinigameSnack& snack, engine::GameObject*& target) const;

private:
    void SetAlpha(float alpha);
    float Alpha() const;

    bool isVisible = false;
    bool init = false;
    float initAlpha = 1.f;
};
