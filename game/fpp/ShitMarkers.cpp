/*
 * Keeps one marker per target on the canvas and moves the markers as the camera moves. Refresh
 * rebuilds both lists, pairing target and marker by index; update then projects each target
 * through the camera and uses Place to turn the viewport point into a position and a rotation.
 * Targets are not looked up between Refresh calls, so a change of mode or of carried poop shows
 * only after the next one.
 */
#include "game/fpp/ShitMarkers.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/fpp/CageShitInteractable.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"

void ShitMarkers::awake() {
    if (!FPP) FPP = FPPToggle::Find();
    if (!Interactions) Interactions = FPPInteractions::Find();
    if (!CanvasTransform) CanvasTransform = gameObject().getComponent<engine::RectTransform>();
}

void ShitMarkers::Refresh() {
    ShitObjects.clear();
    if (FPP && FPP->IsFPPActive()) {
        if (Interactions && Interactions->HoldingShit()) {
            if (TrashMarker) ShitObjects.emplace_back(TrashMarker);
        } else {
            for (auto* spot : engine::SceneManager::findObjectsOfType<CageShitInteractable>(true))
                if (spot->HasShit()) ShitObjects.emplace_back(spot->Shit.get());
        }
    }
    // Markers still needed are reused: with 5 markers and 2 targets, those at index 2, 3 and 4 are
    // destroyed. Outside first person the target list is empty, so every marker goes.
    for (std::size_t i = ShitObjects.size(); i < Markers.size(); ++i)
        if (auto* m = Markers[i].get()) engine::GameObject::destroy(m);
    if (Markers.size() > ShitObjects.size()) Markers.resize(ShitObjects.size());
    while (Markers.size() < ShitObjects.size()) {
        engine::GameObject* m = engine::GameObject::create("Marker", &gameObject());
        auto* rect = m->addComponent<engine::RectTransform>();
        // The pivot is the middle of the bottom edge, so the marker turns about the point where
        // Place puts it.
        rect->setPivot({0.5f, 0.f});
        rect->setSizeDelta({MarkerWidth, MarkerHeight});
        rect->setAnchoredPosition({0, 0});
        m->transform().setLocalRotation({});
        m->transform().setLocalScale({1, 1, 1});
        auto* image = m->addComponent<engine::Image>();
        image->setSpriteName(MarkerSprite);
        image->setColor({1.f, 0.f, 0.f, 1.f});
        Markers.emplace_back(m);
    }
}

ShitMarkers::Placement ShitMarkers::Place(engine::Vector3 viewport, float width, float height) {
    // Viewport 0..1 becomes units from the canvas centre: on a width of 800, x 0.75 gives 600 -
    // 400 = 200.
    const float x = viewport.x * width - width / 2.f;
    const float y = viewport.y * height - height / 2.f;
    // Behind the camera the projection is mirrored, so the sign flips: x 0.75 with a negative z
    // ends at the left edge, not the right.
    const float side = viewport.z >= 0.f ? 1.f : -1.f;
    if (side > 0.f && viewport.x >= 0.f && viewport.x <= 1.f)
        return {{std::clamp(x, -width / 2.f, width / 2.f), std::clamp(y, -height / 2.f, height / 2.f)},
                y > height / 2.f ? 180.f : 0.f};
    if (side * std::clamp(x, -width / 2.f, width / 2.f) >= 0.f) return {{width / 2.f, 0.f}, 90.f};
    return {{-width / 2.f, 0.f}, -90.f};
}

void ShitMarkers::update() {
    // The loop indexes both lists together, so it runs only while their lengths agree.
    if (Markers.size() != ShitObjects.size() || !FPPCamera) return;
    const engine::Rect canvas = CanvasTransform ? CanvasTransform->rect() : engine::Rect{};
    const engine::Vector3 eye = FPPCamera->gameObject().transform().position();
    for (std::size_t i = 0; i < Markers.size(); ++i) {
        engine::GameObject* target = ShitObjects[i].get();
        engine::GameObject* marker = Markers[i].get();
        if (!target || !marker) continue;
        const engine::Vector3 at = target->transform().position() + WorldPosOffset;
        const Placement p = Place(FPPCamera->worldToViewportPoint(at), canvas.width, canvas.height);
        if (auto* rect = marker->getComponent<engine::RectTransform>()) rect->setAnchoredPosition(p.position);
        marker->transform().setLocalEulerAngles({0.f, 0.f, p.angle});
        const float dx = at.x - eye.x, dz = at.z - eye.z;
        // Height is left out of the distance: 4.5 units away along the ground gives scale 0.5.
        const float scale = std::clamp(std::sqrt(dx * dx + dz * dz) - NearDistance, 0.f, 1.f);
        marker->transform().setLocalScale({scale, scale, scale});
    }
}
