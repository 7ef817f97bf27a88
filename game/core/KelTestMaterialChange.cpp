/*
 * Makes the target material a copy of the reference while preserving its name.
 */
#include "game/core/KelTestMaterialChange.h"

#include <string>

void KelTestMaterialChange::ChangeTargetMaterialToLookLikeReference() {
    if (!targetMaterial || !referenceMaterial) return;
    // Read before the assignment, which overwrites the name too.
    const std::string name = targetMaterial->name();
    *targetMaterial = *referenceMaterial;
    targetMaterial->setName(name);
}
