/*
 * Flies thrown poop into the bin and works out the outline state. RemoveShit records a world-space
 * path for each poop, and update advances all flights by frame time, places them with CurvePoint
 * and destroys each poop when its time is up. Several flights can run at once, each with its own
 * clock.
 */
#include "game/fpp/ShitTrash.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"

namespace {
// A point of the Catmull-Rom curve through the path, t in 0..1 over the whole path.
engine::Vector3 CurvePoint(const std::vector<engine::Vector3>& p, float t) {
    // The path must not be empty; RemoveShit ensures this by starting it with the poop's own
    // position. A single point has no segment, and the code below would read p[1].
    if (p.size() == 1) return p[0];
    const float scaled = std::clamp(t, 0.f, 1.f) * static_cast<float>(p.size() - 1);
    // With 4 points, t 0.5 gives 1.5: segment 1, halfway along. At t 1 the cap holds the segment
    // at 2 with u 1, which lands exactly on the last point.
    const std::size_t i = std::min(static_cast<std::size_t>(scaled), p.size() - 2);
    const float u = scaled - static_cast<float>(i);
    const engine::Vector3 p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(i + 2, p.size() - 1)];
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 + (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) *
           0.5f;
}
}  // namespace

void ShitTrash::awake() {
    if (!FPP) FPP = FPPToggle::Find();
    if (!Interactions) Interactions = FPPInteractions::Find();
}

void ShitTrash::RemoveShit(engine::GameObject* shit) {
    if (!shit) return;
    shit->setParent(nullptr, true);
    Flight f{shit, {shit->transform().position()}, 0.f};
    // Converted once at the throw, so a flight under way keeps its path even if the dumpster
    // moves.
    for (const auto& local : ShitPath) f.path.push_back(transform().transformPoint(local));
    flying.push_back(std::move(f));
}

void ShitTrash::update() {
    OutlineOn = FPP && FPP->IsFPPActive() && Interactions && Interactions->HoldingShit();
    OutlineGreen = OutlineOn && Interactions->ShitTrash == this;
    for (auto& f : flying) {
        f.elapsed += engine::Time::deltaTime();
        if (auto* shit = f.shit.get()) shit->transform().setPosition(CurvePoint(f.path, f.elapsed / PathSeconds));
    }
    // Finished flights are erased after the loop above, because erasing inside it would invalidate
    // its iterator.
    std::erase_if(flying, [](Flight& f) {
        if (f.elapsed < PathSeconds) return false;
        if (auto* shit = f.shit.get()) engine::GameObject::destroy(shit);
        return true;
    });
}
