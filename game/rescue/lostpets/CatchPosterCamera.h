#pragma once
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimalSo.h"

namespace engine {
class Camera;
}

// Takes the photo of a lost pet for its poster: a copy of the pet's body is put at this
// object's place, in front of `Camera`, drawn once into the camera's target and read back.
// Kept well away from the shelter, so nothing else is in the picture.
class CatchPosterCamera : public engine::Component {
public:
    // A camera with a target size: the photo's size.
    engine::Camera* Camera = nullptr;
    // The background of the photo.
    engine::Color Background{0.93f, 0.88f, 0.78f, 1.f};

    // The cameras that take photos, in the order they started.
    static const std::vector<CatchPosterCamera*>& PosterCameras();

    // A photo of the body made by `modelTemplate` in coat `coat` (none without a camera or a body).
    std::shared_ptr<engine::Texture2D> CreatePictureForPoster(const KelAnimalSo::Template& modelTemplate,
                                                              const engine::MaterialPtr& coat);

protected:
    void start() override;
    void onDestroy() override;

private:
    bool registered_ = false;
};
