#pragma once
#include "engine/render/material.h"
#include "engine/scene/object.h"

// An authoring helper: makes one material look like another.
class KelTestMaterialChange : public engine::Component {
public:
    engine::MaterialPtr targetMaterial;
    engine::MaterialPtr referenceMaterial;

    // Copies every property of the reference into the target; the target keeps its name.
    void ChangeTargetMaterialToLookLikeReference();
};
