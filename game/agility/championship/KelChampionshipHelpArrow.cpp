/*
 * Keeps the arrow at an offset from the animal and turned toward the target.
 */
#include "game/agility/championship/KelChampionshipHelpArrow.h"

#include <cmath>

void KelChampionshipHelpArrow::SetLookAtTarget(engine::Vector3 target) {
    const engine::Vector3 d = target - transform().position();
    // A target straight above or below gives no heading, so the last yaw stays.
    if (d.x == 0.f && d.z == 0.f) return;
    const float yaw = std::atan2(d.x, d.z) * 180.f / 3.14159265f;
    transform().setEulerAngles({0.f, yaw, 0.f});
}
